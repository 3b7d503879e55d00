/*
 * Fills the scripts' `Utils` table in four groups: data and reflection, the application, settings
 * and versions, and the device. The groups all name the same table, so a function's name must be
 * unique across them. Many entries go straight to an existing function; the helpers and lambdas
 * here adapt the others, by checking for an absent singleton, reading a setting or spreading a
 * list into several results. Helpers that need the Lua state take the one that is calling, so they
 * belong in a call from a script.
 */
#include "startup/host/utils.h"

#include <fmt/core.h>

#include "assets/formats/lua_file_utils.h"
#include "assets/formats/lua_zip.h"
#include "assets/loading/shader_helper.h"
#include "assets/update/asset_update.h"
#include "core/codecs/byte_array.h"
#include "core/log/game_debug.h"
#include "engine/content/asset.h"
#include "engine/host/host.h"
#include "engine/reflect/describe.h"
#include "engine/render/shader.h"
#include "platform/device/platform_api.h"
#include "script/global_event_hanlder.h"
#include "settings/game_setting.h"
#include "settings/game_version.h"
#include "settings/project_icon_setting.h"
#include "startup/boot/game_loading.h"
#include "startup/views/debug_console.h"

namespace skiff {
namespace {

using namespace AssetPipeline;

// Gives the script several results instead of one list: "1.2.30" comes back as 1, 2 and 30. A part
// that is not a number throws from `VersionParts`.
Variadic EachPartOf(const std::string& version) {
  return {ToValue(Utils::VersionParts(version)).table().items};
}

// Writes to the log and returns nothing to the script. Both counts are those of the calling state.
void ShowLuaObjectInfo() {
  LuaState::Counts counts = LuaState::Calling()->counts();
  Log::Info(fmt::format("objectsBackMap  count {}", counts.mapped_objects));
  Log::Info(fmt::format("LuaObjectPool count  {}", counts.handles));
}

void ReleaseHostObjects(const Table& handles) {
  LuaState& state = *LuaState::Calling();
  // The handles may stand in the list part of the table or under keys, so both are walked: for {a,
  // b, icon = c} this loop releases a and b, and the next one c.
  for (const Value& handle : handles.items) state.Release(handle);
  for (const auto& [key, handle] : handles.fields) state.Release(handle);
}

// Does nothing when there is no loader.
void HideGameLoading() {
  if (GameLoading::Instance()) GameLoading::Instance()->DestroyGameLoader();
}

// Without an updater the script gets empty text, so the result is text either way.
std::string GetCdnUrlRoot() {
  return AssetUpdate::Instance() ? AssetUpdate::Instance()->GetCdnUrlRoot() : "";
}

// Takes the text and drops it, so that a script can call the names bound to it without an error.
void Ignore(const std::string&) {}

// `IsObjectExist` takes the raw value rather than an engine object, so that a handle with no
// object behind it can be answered with false. `SetGlobalEventHanlder` assigns the one function
// that the shared handler keeps, so the last caller wins. In `ReflectSetProperty` the type name is
// optional; with "int", the text "12" is turned into the number 12 before the property is set.
const auto kScripts =
    DescribeStatics("Utils", "A little of everything: bytes, versions, settings, the device.")
        .Static("ByteToString(bytes)", [](BytesArgument bytes) { return bytes.bytes; })
        .ExactCount()
        .Static("StringToByte(text)", &ByteArray::Of)
        .ExactCount()
        .Static("LoadProto(fileName)",
                [](const std::string& name) { return LuaFileUtils::Instance().ReadProto(name); })
        .Doc("The bytes of a protocol description in the script archive, for `register`.")
        .ExactCount()
        .Static("DumpLuaDataFile()", &LuaZip::DumpAllFile)
        .Static("IsObjectExist(handle)",
                [](const Value& handle) { return handle.object() != nullptr; })
        .Doc("Whether it is an engine object that has not been destroyed.")
        .Static("ShowLuaObjectInfo()", &ShowLuaObjectInfo)
        .Static("ReleaseHostObjects(handles)", &ReleaseHostObjects)
        .Doc("Ends the scripts' handles to these objects. The objects themselves stay.")
        .Static(
            "SetGlobalEventHanlder(callback)",
            [](Callback callback) { GlobalEventHanlder::Instance().luaGlobalCallback = callback; })
        .Doc("The function that gets UI events, loaded assets and visibility reports, id first.")
        .Static("ReflectGetProperty(object, property)", &Utils::ReflectGetProperty)
        .ExactCount()
        .Static("ReflectSetProperty(object, property, value, typeName)", &Utils::ReflectSetProperty)
        .ExactCount()
        .Static("NewGuid()", &Utils::NewGuid)
        .Static("FindShader(name)", &ShaderHelper::Find)
        .Static("GetResourcesData(path)",
                [](const std::string& path) { return Resources::Load(path); })
        .Doc("An asset of the package's built-in resources.");

// The host sets its own log level just before it calls the script's `start`. A level set while the
// entry script is still loading is therefore overwritten, and one set in `start` or later is not
// touched by that step.
const auto kApplication =
    DescribeStatics("Utils")
        .Static("HideGameLoading()", &HideGameLoading)
        .Doc("Removes the loading screen. Call it once the game has something to show.")
        .Static("UpdateCNDRes()", &GameLoading::GmUpdateCDNRes)
        .Doc("Updates again from the GM root, and then restarts.")
        .Static("ExitGame()", &GameLoading::ExitGame)
        .Static("SetLogLevel(level)", &GameDebug::SetLogLevel)
        .Doc("0 prints nothing, 1 errors, 2 everything.")
        .Static("LogError(message)", [](std::string_view message) { GameDebug::LogError(message); })
        .Static("InitDebugConsole()", &DebugConsole::Start)
        .Static("SetCrashReportUserId(userId)", &Utils::SetCrashReportUserId)
        .ExactCount()
        .Static("SetWindowTitle(title)", &Ignore)
        .Doc("Has no effect.")
        .Static("SetTcpParerXorKey(key)", &Ignore)
        .Doc("Has no effect.");

// The lambdas read the current settings at each call, not when the table is built. `GetResVersion`
// and `GetAppVersion` return one result for each part, so a script needs as many variables as it
// wants parts. `GetCurResVersion` asks the updater's record instead of `GameVersion`, so the two
// can disagree within a run.
const auto kSettings =
    DescribeStatics("Utils")
        .Static("GetResVersion()", [] { return EachPartOf(GameVersion::ResVersion()); })
        .Doc("Each number of the version; the last is that of the content.")
        .Static("GetAppVersion()", [] { return EachPartOf(GameVersion::AppVersion()); })
        .Static("GetSvnVersion()", &GameVersion::ConfigSvnVersion)
        .Static("GetCurResVersion()", &Utils::GetCurResVersion)
        .Doc("The version that the CDN named in this run; -1 when it was not asked.")
        .Static("GetStaticConfigUrl()", [] { return GameSetting::Current().CONFIG_SERVER; })
        .Static("GetResServerUrl()", [] { return GameSetting::Current().RES_SERVER; })
        .Static("GetCdnUrlRoot()", &GetCdnUrlRoot)
        .Static("ChangeServerUrl(url)", &GameSetting::ChangeServerUrl)
        .Static("GetPlatformTypeId()", &GameSetting::PlatformTypeId)
        .Static("GetAppID()", [] { return GameSetting::Current().APP_ID; })
        .Static("GetAppName()", &GameSetting::GameName)
        .Static("GetBanhao()", &ProjectIconSetting::BanhaoData);

// Most entries go to `PlatformAPI`, and the three for metadata to `AndroidAPI`. `Vibrate` looks up
// the current host at each call.
const auto kDevice = DescribeStatics("Utils")
                         .Static("GetNetworkType()", &PlatformAPI::getNetworkType)
                         .Static("GetWifiSignal()", &PlatformAPI::getWifiSignal)
                         .Static("GetDeviceUID()", &PlatformAPI::GetDeviceUID)
                         .Static("GetDeviceName()", &PlatformAPI::GetDeviceName)
                         .Static("GetDeviceMac()", &PlatformAPI::getLocalMacAddress)
                         .ExactCount()
                         .Static("SetClipBoardText(text)", &PlatformAPI::SetClipBoardText)
                         .Static("GetClipBoardText()", &PlatformAPI::GetClipBoardText)
                         .Static("GetScreenBrightness()", &PlatformAPI::getScreenBrightness)
                         .Static("SetBrightness(brightness)", &PlatformAPI::setBrightness)
                         .Static("Vibrate()", [] { Host::Current().vibrate(); })
                         .Static("GetAndroidMeta(name)", &AndroidAPI::getMetaData)
                         .Static("GetOxSDKExtraMeta()", &AndroidAPI::getOxSDKExtra)
                         .Static("GetOxSDKChannelIdMeta()", &AndroidAPI::getOxSDKChannelId);

}  // namespace
}  // namespace skiff
