/*
 * Checks buttons, toggles, sliders and fades through injected input and stepped time. Some
 * controls are built in C++ and others by scripts, whose handlers append to a global string that
 * is read back to compare the order of calls.
 */
#include "engine/game_time.h"
#include "engine/render/null/null_device.h"
#include "toolkit/controls/tween_alpha.h"
#include "toolkit/controls/ui_button.h"
#include "toolkit/controls/ui_slider.h"
#include "toolkit/ui_fixture.h"

namespace skiff {
namespace {

using UIControls = UITest;

TEST_F(UIControls, AButtonShowsItsStateWithoutTouchingTheWidgetsColour) {
  UITexture& face = AddBox("Ok");
  face.SetColor({0.5f, 1, 1});
  UIButton& button = face.object().AddComponent<UIButton>();
  int clicks = 0;
  button.onClick.Add([&] { ++clicks; });
  // Reads the colour that was drawn, from the first vertex of the last frame, since the widget's
  // own colour must stay 0.5.
  auto red = [&] { return NullDevice::LastFrame().at(0).mesh->data().colors[0].r; };

  MoveMouse({0, 0});
  EXPECT_EQ(red(), 0.5f * button.hover.r);
  PressAt({0, 0});
  EXPECT_EQ(red(), 0.5f * button.pressed.r);
  EXPECT_EQ(face.color().r, 0.5f);
  Release();
  MoveMouse({300, 0});
  EXPECT_EQ(red(), 0.5f);

  button.SetIsEnabled(false);
  ClickAt({0, 0});
  EXPECT_EQ(red(), 0.5f * button.disabledColor.r);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UIControls, AScriptBuildsAButtonWhoseHandlersAllRunOnce) {
  SetGlobal("root", root);
  Run(R"(local object = UITools.AddChild(root)
         object.name = "Ok"
         object:AddComponent(UIWidget)
         UITools.AddWidgetCollider(object)
         calls = ""
         local function close() calls = calls .. "close " UITools.DestroyChildren(root) end
         object:AddComponent(UIButton).onClick =
             {close, close, function() error("broken") end, function() calls = calls .. "last" end})");
  ASSERT_TRUE(Click("Ok"));
  // The repeated handler is kept once. It destroys the button while its handlers run, yet the
  // later ones still get their turn, even after one raises an error.
  EXPECT_EQ(Eval<std::string>("calls"), "close last");
  EXPECT_TRUE(TakeError("broken"));
  EXPECT_TRUE(root->transform().children().empty());
}

TEST_F(UIControls, TogglesOfAGroupExcludeEachOther) {
  SetGlobal("a", AddBox("A").object());
  SetGlobal("b", AddBox("B", {200, 0}).object());
  Run(R"(log = ""
         for _, object in ipairs {a, b} do
           local toggle = object:AddComponent(UIToggle)
           toggle.group = 1
           toggle.activeSprite = UITools.AddChild(object):AddComponent(UIWidget)
           toggle.onChange = function() log = log .. object.name .. (toggle.value and "+" or "-") end
         end)");
  for (const char* name : {"A", "B", "B"}) ASSERT_TRUE(Click(name));
  // A goes off before B comes on. The second click on B changes nothing, as a group keeps one
  // toggle on unless optionCanBeNone is set.
  EXPECT_EQ(Eval<std::string>("log"), "A+A-B+");
  EXPECT_EQ(Eval<std::string>("UIToggle.GetActiveToggle(1).name"), "B");
  EXPECT_EQ(Eval<float>("a:GetComponent(UIToggle).activeSprite.alpha"), 0);

  Run("b:GetComponent(UIToggle).optionCanBeNone = true");
  ASSERT_TRUE(Click("B"));
  EXPECT_EQ(Eval<std::string>("log"), "A+A-B+B-");
}

TEST_F(UIControls, ASliderFollowsThePointerInStepsAndCarriesItsThumb) {
  UITexture& track = AddBox("Slider", {100, 0}, {20, 200});
  UISlider& slider = track.object().AddComponent<UISlider>();
  slider.fillDirection = UISlider::FillDirection::TopToBottom;
  slider.foregroundWidget = &track;
  slider.thumb = &AddBox("Thumb", {}, {40, 20}, &track.object()).transform();
  slider.numberOfSteps = 5;
  std::vector<float> values;
  slider.onChange.Add([&] { values.push_back(slider.value()); });

  // From the top at y 100, 45 is 55 / 200 = 0.275 of the way, which snaps to 0.25. The thumb then
  // sits at 100 - 0.25 * 200 = 50.
  ClickAt({100, 45});
  EXPECT_THAT(slider.thumb->local_position(), IsAt(0, 50));
  EXPECT_THAT(track.draw_region(), IsRect(0, 0.75, 1, 0.25));
  // At x 115 only the thumb can be grabbed, as the track ends at 110. The last point lies below
  // the track and is held at 1, and onChange reports only real changes.
  Drag({115, 50}, {300, -150});
  EXPECT_THAT(values, testing::ElementsAre(0.25, 0.5, 0.75, 1));
}

TEST_F(UIControls, AFadeRunsInUnscaledTimeAndCanBeReplaced) {
  UIWidget& widget = Add<UIWidget>("A");
  Time::SetScale(0);
  int finished = 0;
  TweenAlpha::Begin(widget.object(), 1, 0).onFinished.Add([&] { finished += 10; });
  StepFor(0.5);
  EXPECT_FLOAT_EQ(widget.alpha(), 0.5f);

  TweenAlpha& tween = TweenAlpha::Begin(widget.object(), 0.5f, 0.3f);
  tween.onFinished.Add([&] { ++finished; });
  StepFor(1);
  EXPECT_EQ(widget.alpha(), 0.3f);
  // The replaced fade would have added 10, so its handler never ran.
  EXPECT_EQ(finished, 1);

  tween.style = TweenAlpha::Style::PingPong;
  tween.Play(true);
  // From its end at 0.3 the fade turns back and after its half second is at its start, 0.5.
  StepFor(0.5);
  EXPECT_FLOAT_EQ(widget.alpha(), 0.5f);
}

}  // namespace
}  // namespace skiff
