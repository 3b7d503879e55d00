/*
 * Describes GameSettingHelper to scripts while the program's static objects are set up, with no
 * call from elsewhere. The quoted names are the ones registered, so renaming a C++ method leaves
 * them as they are. Each Doc comes right after the function it tells about, so the two must move
 * together.
 */
#include "settings/game_setting_helper.h"

#include "engine/reflect/describe.h"

namespace skiff {
namespace {

const auto kGameSettingHelper =
    Describe<GameSettingHelper>("GameSettingHelper", "The channel and the ids of this package.")
        .Static("New()", [] { return std::make_shared<GameSettingHelper>(); })
        .Static("GetGameId()", &GameSettingHelper::GetGameId)
        .Static("GetChannel()", &GameSettingHelper::GetChannel)
        .Doc("\"errorID\" when the channel SDK should name one and does not.")
        .Static("GetSubChannel()", &GameSettingHelper::GetSubChannel)
        .Static("GetMutilPackageId()", &GameSettingHelper::GetMutilPackageId)
        .Static("GetPackId()", &GameSettingHelper::GetPackId)
        .Doc("The sub-channel with the area flag, or else with the multi-package id.")
        .Static("GetAppName()", &GameSettingHelper::GetAppName)
        .Static("GetChannelAreaFlag()", &GameSettingHelper::GetChannelAreaFlag);

}  // namespace
}  // namespace skiff
