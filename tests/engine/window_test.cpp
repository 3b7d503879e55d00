/*
 * Opens a real window on a virtual display and drives it from outside with mouse, keys, resizing
 * and hiding. The commands act on the window in their own time, so the test steps frames until the
 * engine has noticed each one. Pixels are compared both in the engine's picture and on the
 * display.
 */
#include <SDL_events.h>

#include <csignal>

#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/render/stage.h"
#include "engine/window/display.h"
#include "support/virtual_display.h"

namespace skiff {
namespace {

struct ApplicationWatcher : Component {
  void OnFocus(bool now) override { focused = now; }
  void OnPause(bool now) override { paused = now; }

  bool focused = true;
  bool paused = false;
};

class WindowTest : public StageTest {
 protected:
  // Quits while the display member is still there, so the window closes before its display goes.
  ~WindowTest() override { Quit(); }

  VirtualDisplay display;
};

TEST_F(WindowTest, ARealWindowDrawsAndTakesTheMouseKeysAndANewSize) {
  FlatCamera().background_color = kBlue;
  auto& watcher = SceneObject::New("Watcher").AddComponent<ApplicationWatcher>();
  Display::OpenWindow("Test window");
  // Setting a handler returns the one before, so this shows that opening the window has left
  // SIGTERM alone.
  EXPECT_EQ(std::signal(SIGTERM, SIG_DFL), SIG_DFL);
  Step();
  std::string window = Split(display.Do({"search", "--sync", "--name", "Test window"}), '\n')[0];

  display.Do({"windowmove", window, "0", "0", "windowsize", window, "200", "100"});
  ASSERT_TRUE(StepUntil([] { return Host::Current().screen.width == 200; }));
  // At 200 by 100 the view is still 64 units high but 128 wide, from x = -32 to 96. The patch
  // fills its upper half and leaves 200 * 50 pixels blue.
  Patch({-32, 32, 128, 32}, Paint(kRed));
  EXPECT_EQ(NextPicture().Count(kBlue), 200 * 50);
  EXPECT_TRUE(StepUntil(
      [&] { return display.PixelAt(199, 0) == kRed && display.PixelAt(199, 99) == kBlue; }));

  display.Do({"windowfocus", window, "mousemove", "--window", window, "30", "10", "click", "3"});
  ASSERT_TRUE(StepUntil([] { return Input::GetMouseButtonDown(1); }));
  // The display counts rows from the top and the engine from the bottom: 100 - 1 - 10 = 89. The
  // display's button 3 is the engine's button 1.
  EXPECT_EQ(Input::MousePosition(), Vector2(30, 89));

  std::string typed;
  display.Do({"key", "H", "i", "keydown", "F2"});
  ASSERT_TRUE(StepUntil([&] {
    // Typed text lasts for one frame, so it is gathered over the frames until F2 arrives, which
    // was pressed last.
    typed += Input::TypedText();
    return Input::GetKey(KeyCode::F2);
  }));
  EXPECT_EQ(typed, "Hi");

  Input::SetClipboard("汉字");
  EXPECT_EQ(Input::Clipboard(), "汉字");

  display.Do({"windowunmap", window});
  ASSERT_TRUE(StepUntil([&] { return watcher.paused && !watcher.focused; }));
  // The key was never let go on the display, so losing the window has to release it.
  EXPECT_TRUE(StepUntil([] { return !Input::GetKey(KeyCode::F2); }));
  display.Do({"windowmap", window});
  ASSERT_TRUE(StepUntil([&] { return !watcher.paused; }));

  // Closing takes a window manager, which there is none of here.
  SDL_Event close{.type = SDL_QUIT};
  SDL_PushEvent(&close);
  EXPECT_TRUE(StepUntil([&] { return engine().quit_requested(); }));
}

}  // namespace
}  // namespace skiff
