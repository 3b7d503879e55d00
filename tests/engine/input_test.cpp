/*
 * Queues mouse, key, text and finger events through Inject, then steps frames and reads the state
 * that each frame shows. The order of events counts: a click spreads over two frames, while
 * keystrokes may share one. The checks go through both the C++ functions and the scripts' Input
 * table.
 */
#include "engine/input/input.h"

#include "support/script_test.h"

namespace skiff {
namespace {

using namespace Input;
using InputTest = ScriptTest;

// Two clicks take four frames: press, release, press, release. The second place must not show
// while the first click is still being released.
TEST_F(InputTest, QuickClicksKeepEachPressAndItsPlace) {
  Inject::Click({10, 20});
  Inject::Click({30, 40});
  for (Vector2 place : {Vector2(10, 20), Vector2(30, 40)}) {
    Step();
    EXPECT_TRUE(GetMouseButtonDown(0) && GetMouseButton(0) && !GetMouseButtonUp(0));
    EXPECT_EQ(MousePosition(), place);
    Step();
    EXPECT_TRUE(GetMouseButtonUp(0) && !GetMouseButton(0) && !GetMouseButtonDown(0));
    EXPECT_EQ(MousePosition(), place);
  }
  EXPECT_FALSE(Inject::Pending());
  Step();
  EXPECT_FALSE(GetMouseButtonUp(0));
}

TEST_F(InputTest, KeystrokesKeepTheirOrderAndWaitForTheClickBeforeThem) {
  Inject::Click({1, 1});
  Inject::Text("汉");
  Inject::Key(KeyCode::LeftControl, true);
  Inject::KeyPress(KeyCode::V);
  Inject::Key(KeyCode::LeftControl, false);
  Inject::Text("b\xFF");
  // The click's press and release use up these two frames, so the text and keys queued after it
  // must still be waiting.
  Step(2);
  EXPECT_TRUE(Keystrokes().empty());
  Step();
  // The four are the first text, LeftControl, V and the last text. Releases add none, and each
  // keystroke keeps the control state of its own moment, though all arrive in one frame.
  ASSERT_EQ(Keystrokes().size(), 4u);
  EXPECT_TRUE(Keystrokes()[2].key == KeyCode::V && Keystrokes()[2].control);
  EXPECT_FALSE(Keystrokes()[3].control);
  // V goes down and up within this frame, so both edges are true while the key is not held. The
  // byte 0xFF is not valid UTF-8 and reads as U+FFFD.
  Run(R"(
    assert(Input.inputString == "汉b\u{FFFD}")
    assert(Input.GetKeyDown(KeyCode.V) and Input.GetKeyUp(KeyCode.V) and not Input.GetKey(KeyCode.V))
    assert(not Input.GetMouseButton(-1) and not Input.GetMouseButton(99)))");
}

TEST_F(InputTest, ARepeatIsAKeystrokeButNoNewPress) {
  Inject::Key(KeyCode::Backspace, true);
  Step();
  Inject::Key(KeyCode::Backspace, true);
  // A key code out of range must add nothing to the count below.
  Inject::Key(KeyCode(-5), true);
  Step();
  EXPECT_EQ(Keystrokes().size(), 1u);
  EXPECT_TRUE(GetKey(KeyCode::Backspace) && !GetKeyDown(KeyCode::Backspace));
}

TEST_F(InputTest, FingersGoThroughTheirPhasesAndAreCancelledWithTheFocus) {
  using enum TouchPhase;
  auto next_phases = [&] {
    Step();
    std::vector<TouchPhase> phases;
    for (const Touch& touch : Touches()) phases.push_back(touch.phase);
    return phases;
  };
  Inject::Finger(7, Began, {0, 0});
  Inject::Finger(8, Began, {50, 50});
  Inject::Finger(7, Moved, {3, 0});
  Inject::Finger(7, Ended, {5, 1});
  EXPECT_THAT(next_phases(), testing::ElementsAre(Began, Began));
  // Finger 7's move and end merge into one frame, and its delta runs from the place of the last
  // frame: (0, 0) to (5, 1).
  EXPECT_THAT(next_phases(), testing::ElementsAre(Ended, Stationary));
  EXPECT_EQ(Eval<Vector2>("Input.touches[1].deltaPosition"), Vector2(5, 1));

  Inject::Key(KeyCode::W, true);
  Inject::ReleaseAll();
  EXPECT_THAT(next_phases(), testing::ElementsAre(Canceled));
  EXPECT_TRUE(GetKeyUp(KeyCode::W));
  EXPECT_THAT(next_phases(), testing::IsEmpty());
}

}  // namespace
}  // namespace skiff
