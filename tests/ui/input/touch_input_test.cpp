/*
 * Drives a joystick and a swipe pad with simulated presses, moves and releases. The joystick tests
 * log its callbacks as characters and look at its axis, its thumb and the alpha of its widget; the
 * swipe tests compare the direction that a script callback hears with the one sent as a message to
 * a target object.
 */
#include "engine/content/asset.h"
#include "engine/reflect/describe.h"
#include "toolkit/ui_fixture.h"
#include "toolkit/widgets/ui_sprite.h"
#include "ui/input/mirel_joystick.h"
#include "ui/input/swipe_event_handler.h"

namespace skiff {
namespace {

class JoystickTest : public UITest {
 protected:
  // A whole drag reads "<", one "." for each hold callback, then ">".
  JoystickTest() {
    stick.OnMoveStart = [this] { heard += '<'; };
    stick.OnHolding = [this] { heard += '.'; };
    stick.OnMoveEnd = [this] { heard += '>'; };
  }

  static constexpr Vector2 kCentre{-400, -200};

  // Must stay above `widget`: members are initialised in order of declaration, and the resolver
  // passed to Build hands out this atlas for any asset name. `stick` in turn needs `widget`.
  SceneObject& atlas = *Resources::Load<SceneObject>("Built-inAssets/Atlas");
  UIWidget& widget = *Build(R"({"position": [-400, -200, 0], "components": [
      {"type": "UIWidget", "width": 240, "height": 240}, {"type": "BoxCollider"},
      {"type": "MirelJoystick", "bg": {"ref": "Base"}, "thumb": {"ref": "Thumb"}}],
    "children": [
      {"name": "Base", "components": [
        {"type": "UISprite", "atlas": {"asset": ""}, "spriteName": "circle", "color": "#159E90"}]},
      {"name": "Thumb", "components": [
        {"type": "UISprite", "atlas": {"asset": ""}, "spriteName": "circle", "depth": 1}]}]})",
                            [this](const std::string&) { return &atlas; })
                          .GetComponent<UIWidget>();
  MirelJoystick& stick = *widget.object().GetComponent<MirelJoystick>();
  std::string heard;
};

TEST_F(JoystickTest, TheThumbFollowsWithinTheRadiusAndTheWidgetLightsUpMeanwhile) {
  EXPECT_FLOAT_EQ(widget.alpha(), 0.3f);
  Pull(kCentre, kCentre + Vector2(150, 0), 3);
  // A pull of 150 is held to the radius of 100. The thumb still covers the point at 130, and pure
  // white there needs the widget at full alpha.
  EXPECT_THAT(stick.JoystickAxis(), IsAt(100, 0));
  EXPECT_THAT(stick.Forward(), IsAt(1, 0));
  EXPECT_THAT(ColorAt(TakePicture(), kCentre + Vector2(130, 0)), IsColor({1, 1, 1}));

  // Unlimited, the axis follows the full 150, and the previous value stays readable. Up on the
  // screen is z in Forward.
  stick.IsLimitRange = false;
  MoveMouse(kCentre + Vector2(0, 150));
  EXPECT_THAT(stick.JoystickAxis(), IsAt(0, 150));
  EXPECT_THAT(stick.LastJoystickAxis(), IsAt(100, 0));
  EXPECT_NEAR(stick.Forward().z, 1, 0.001);
  Release();
  EXPECT_EQ(heard, "<....>");

  // Taken up again while it fades.
  Pull(kCentre, kCentre + Vector2(50, 0));
  // The new press must stop the fade that the last release began, or alpha would have dropped
  // within this second.
  StepFor(1);
  EXPECT_EQ(widget.alpha(), 1);
  // Pausing ends the hold by itself, so the later release finds none.
  engine().SetPaused(true);
  EXPECT_FALSE(stick.IsHolding());
  engine().SetPaused(false);
  Release();
  StepFor(0.6);
  EXPECT_FLOAT_EQ(widget.alpha(), 0.3f);
}

TEST_F(JoystickTest, OneThatIsHiddenDuringADragComesBackIdle) {
  Pull(kCentre, kCentre + Vector2(50, 0));
  widget.object().SetActive(false);
  Release();
  // Clears what the hiding and the release raised: only a callback after the return would count.
  heard.clear();
  widget.object().SetActive(true);
  Step(2);
  EXPECT_EQ(heard, "");
  EXPECT_FLOAT_EQ(widget.alpha(), 0.3f);
}

TEST_F(JoystickTest, ADisabledOneOnlyNotesThePress) {
  stick.SetJoystickSize(33);
  EXPECT_EQ(std::pair(stick.bg->width(), stick.thumb->height()), std::pair(66, 26));
  stick.SetActive(false);
  Pull(kCentre, kCentre + Vector2(50, 0));
  // The press is noted, yet no hold starts, the thumb stays put and no callback runs.
  EXPECT_TRUE(stick.IsPressed() && !stick.IsHolding());
  Release();
  EXPECT_THAT(stick.thumb->transform().local_position(), IsAt(0, 0));
  EXPECT_EQ(heard, "");
}

struct SwipeReceiver : Component {
  void OnSwipe(int direction) { last = direction; }
  int last = 0;
};
// Runs at static initialisation, so the type and its message are known before a test adds the
// component.
const auto kReceiver = Describe<SwipeReceiver, Component>("SwipeReceiver", "")
                           .Message("OnSwipe(direction)", &SwipeReceiver::OnSwipe);

using SwipeTest = UITest;

TEST_F(SwipeTest, OnlyAQuickStraightSwipeInAValidDirectionIsReported) {
  using Swipe = SwipeEventHandler;
  auto& swipe = AddBox("Pad").object().AddComponent<Swipe>();
  auto& receiver = Add<SwipeReceiver>("Receiver");
  swipe.target = &receiver.object();
  SetGlobal("swipe", swipe);
  Run("swipe.onSwipe = function(direction) heard = direction end");

  // Zero stands for no report. Each swipe is checked on both routes, callback and message, which
  // must agree; `wait` is time spent pressed before the first move.
  auto result = [&](std::vector<Vector2> path, double wait = 0) {
    Run("heard = 0");
    receiver.last = 0;
    PressAt({0, 0});
    Step(1, wait);
    for (Vector2 point : path) MoveMouse(point);
    Release();
    EXPECT_EQ(Eval<int>("heard"), receiver.last);
    return receiver.last;
  };
  EXPECT_EQ(result({{50, 0}}), Swipe::None);

  Run("swipe.validDirections = 'All'");
  // 50 up over 87 across is just under 30 degrees, still Right; 50 over 50 is 45 degrees, which is
  // no direction.
  EXPECT_EQ(result({{87, 50}}), Swipe::Right);
  EXPECT_EQ(result({{50, 50}}), Swipe::None);
  EXPECT_EQ(result({{50, 0}, {50, 50}}), Swipe::None);
  // Long and straight, but too slow because of the wait of 30.
  EXPECT_EQ(result({{20, 0}, {300, 0}}, 30), Swipe::None);
  EXPECT_EQ(result({{0, -20}, {0, -60}}), Swipe::Down);

  // Directions are flags that add up: with Left and the 4, Left and Up pass and Right does not.
  Run("swipe.validDirections = SwipeEventHandler.SwipeDirection.Left + 4");
  EXPECT_EQ(result({{-50, 0}}), Swipe::Left);
  EXPECT_EQ(result({{0, 50}}), Swipe::Up);
  EXPECT_EQ(result({{50, 0}}), Swipe::None);
}

}  // namespace
}  // namespace skiff
