#include "engine/reflect/describe.h"
#include "toolkit/widgets/ui_atlas.h"
#include "ui/tips/float_tip_text.h"
#include "ui/tips/request_loading_tip.h"

namespace skiff {
namespace {

const auto kFloatTipText =
    Describe<FloatTipText, Component>("FloatTipText",
                                      "Short messages in a stack, the newest at the bottom.")
        .Stored("prefab", &FloatTipText::prefab)
        .Doc("One tip, with the children \"Label\", \"Sprite\" and \"ItemSprite\".")
        .Property("isVisible", &FloatTipText::isVisible)
        .Method("Add(txt, atlas, icon, color, stayDuration)",
                [](FloatTipText& tips, const std::string& txt, UIAtlas* atlas,
                   std::optional<std::string> icon, Color color, float stayDuration) {
                  tips.Add(txt, atlas, icon.value_or(""), color, stayDuration);
                })
        .Doc("It shows for `stayDuration` and three more seconds. The icon is optional.");

const auto kRequestLoadingTip =
    Describe<RequestLoadingTip, Component>(
        "RequestLoadingTip",
        "The overlay that shows while requests wait. It resets when the gateway link closes.")
        .Static("Setup()", &RequestLoadingTip::Setup)
        .Doc("Makes it from the game's template. Until then the other functions do nothing.")
        .Static("Show(tip, showCircle, boxCollider, autoCloseTime)", &RequestLoadingTip::Show)
        .Doc("Counts a request. The collider blocks input; a positive time resets the overlay.")
        .Static("Stop(tip)", &RequestLoadingTip::Stop)
        .Doc("Counts one less, and hides the overlay after the last.")
        .Static("Reset()", &RequestLoadingTip::Reset)
        .Message("_Reset()", &RequestLoadingTip::_Reset);

}  // namespace
}  // namespace skiff
