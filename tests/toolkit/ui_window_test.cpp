/*
 * Sends real mouse events through a virtual display to a button in an open window, and checks that
 * it is pressed first and clicked on release.
 */
#include "engine/base/text.h"
#include "engine/host/host.h"
#include "engine/window/display.h"
#include "support/virtual_display.h"
#include "toolkit/controls/ui_button.h"
#include "toolkit/ui_fixture.h"

namespace skiff {
namespace {

class UIWindow : public UITest {
 protected:
  // Quits while the display member still exists, since members are destroyed after this body.
  ~UIWindow() override { Quit(); }

  VirtualDisplay display;
};

TEST_F(UIWindow, TheRealMouseClicksAButton) {
  Host::Current().screen = {.width = 320, .height = 240};
  UIButton& button = AddBox("Ok", {80, 60}, {40, 20}).object().AddComponent<UIButton>();
  int clicks = 0;
  button.onClick.Add([&] { ++clicks; });
  Display::OpenWindow("Button");
  Step();

  // The window system counts from the top-left corner.
  std::string window = Split(display.Do({"search", "--sync", "--name", "Button"}), '\n')[0];
  // The button is 80 right of the centre and 60 above it: 160 + 80 = 240 and 120 - 60 = 60.
  display.Do(
      {"windowfocus", window, "mousemove", "--window", window, "240", "60", "mousedown", "1"});
  // Events arrive from outside at their own pace, so frames are stepped until the state changes.
  ASSERT_TRUE(StepUntil([&] { return button.state() == UIButton::State::Pressed; }));
  EXPECT_EQ(TakePicture().Count(button.pressed), 40 * 20);
  EXPECT_EQ(clicks, 0);

  display.Do({"mouseup", "1"});
  EXPECT_TRUE(StepUntil([&] { return clicks == 1; }));
}

}  // namespace
}  // namespace skiff
