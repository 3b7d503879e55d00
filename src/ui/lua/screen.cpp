#include "engine/reflect/describe.h"
#include "toolkit/widgets/ui_widget.h"
#include "ui/screen/screen_adapters.h"
#include "ui/screen/screen_resize_manager.h"

namespace skiff {
namespace {

using Manager = ScreenResizeManager;

const auto kManager =
    Describe<Manager>("ScreenResizeManager",
                      "Keeps panels clear of the notch of the phones that it knows. On any other "
                      "device it changes nothing.")
        .StaticProperty("Instance", &Manager::Instance)
        .Method("IsNeedResize()", &Manager::IsNeedResize)
        .Method("IsOrientationRight()", &Manager::IsOrientationRight)
        .Method("GetRect()", &Manager::GetRect)
        .Doc("The safe rectangle as the phone is now held.")
        .Method("ResizePanel(obj, clip)", &Manager::ResizePanel)
        .Doc("Gives the first panel on or below `obj` that rectangle, and updates the anchors.")
        .Method("ScreenFilling(widget, fill)", &Manager::ScreenFilling)
        .Doc("Has the widget cover the whole screen, notch included, and `fill` more.")
        .Method("ForceScreenSize(widget)", &Manager::ForceScreenSize)
        .Method("SetOnOrientationChangedCallback(fn)", &Manager::SetOnOrientationChangedCallback)
        .Doc("`fn` is called, with itself as its argument, after the phone was turned round.")
        .Property("luaOnOrientationChanged", &Manager::luaOnOrientationChanged)
        .Property("OnOrientationChanged", &Manager::OnOrientationChanged)
        .Doc("Called before that one, without arguments.")
        .Static("GetScreenOrientation()", &Manager::GetScreenOrientation)
        .Doc("This and the three after it are player preferences; the manager goes by the device.")
        .Static("SetScreenOrientation(value)", &Manager::SetScreenOrientation)
        .Static("GetPhoneState()", &Manager::GetPhoneState)
        .Static("SetPhoneState(value)", &Manager::SetPhoneState);

const auto kRect = Describe<Manager::Rect>("ScreenResizeManager.Rect", "A safe area, in UI units.")
                       .Property("X", &Manager::Rect::X)
                       .Doc("With `Y`, the offset of its centre from the screen's.")
                       .Property("Y", &Manager::Rect::Y)
                       .Property("Width", &Manager::Rect::Width)
                       .Property("Height", &Manager::Rect::Height)
                       .Property("Left", &Manager::Rect::Left)
                       .Doc("This and the three after it are the insets from the screen's edges.")
                       .Property("Bottom", &Manager::Rect::Bottom)
                       .Property("Right", &Manager::Rect::Right)
                       .Property("Top", &Manager::Rect::Top)
                       .Property("ScreenWidth", &Manager::Rect::ScreenWidth)
                       .Property("ScreenHeight", &Manager::Rect::ScreenHeight);

const auto kAspect = Describe<AutoAspectOnWidthOrHeight, Component>(
    "AutoAspectOnWidthOrHeight",
    "Bases its widget's aspect ratio on the width, or on a screen narrower than 9:16 the height.");

const auto kWidthOrHeight = Describe<AutoBasedOnWidthOrHeight, Component>(
    "AutoBasedOnWidthOrHeight",
    "Has its widget span the screen's width, or on a screen narrower than 9:16 its height.");

const auto kLogin = Describe<AutoBasedOnWidthOrHeightLogin, Component>(
    "AutoBasedOnWidthOrHeightLogin",
    "Has its widget span the screen's width, or on a screen narrower than 407:640 its height.");

const auto kFullHeight = Describe<AutoBasedOnFullHeight, Component>(
    "AutoBasedOnFullHeight", "Has its widget span the screen's height, keeping its aspect ratio.");

const auto kFullWidth = Describe<AutoBasedOnFullWidth, Component>(
    "AutoBasedOnFullWidth", "Has its widget span the screen's width, keeping its aspect ratio.");

const auto kLogo = Describe<LogoAutoLocation, Component>(
    "LogoAutoLocation", "Centres its widget 120 units above its parent's origin.");

}  // namespace
}  // namespace skiff
