/*
 * Checks keyframe curves, noise, and the components that pose objects from clip files. Most tests
 * share the fixture's "Slide" and "Rise" clips: they build an actor with a child `body`, step the
 * clock and compare the child's pose with a value worked out from the keys. Files a test needs
 * beyond the fixture's are written to the package before the actor that names them is built.
 */
#include "engine/animation/animation.h"

#include "engine/animation/clips.h"
#include "engine/base/noise.h"
#include "engine/game_time.h"
#include "engine/lua/animation_curve.h"

namespace skiff {
namespace {

using AnimationTest = ClipsTest;

// Two-number keys join by straight lines, so at 2.25 the drop from 8 to 0 has reached 8 - 0.25 * 8
// = 6. Outside its keys a curve holds the nearest end value, and without keys it is 0. Zero slopes
// ease: at 0.25 the value is 1 - (3 * 0.0625 - 2 * 0.015625) = 0.84375. In four-number keys the
// slopes are incoming, then outgoing; the 9s face away from the segment and must not count.
TEST_F(AnimationTest, CurvesRunStraightOrAlongTheirSlopes) {
  const std::tuple<const char*, float, float> cases[] = {
      {"{{0, 0}, {2, 8}, {3, 0}}", 0.5f, 2},
      {"{{0, 0}, {2, 8}, {3, 0}}", 2.25f, 6},
      {"{{1, 5}, {2, 8}}", -3, 5},
      {"{{1, 5}, {2, 8}}", 9, 8},
      {"{{0, 1, 0}, {1, 0, 0}}", 0.25f, 0.84375f},
      {"{{0, 0, 9, 0}, {2, 4, 4, 9}}", 1.5f, 2.25f},  // x squared
      {"{}", 1, 0}};
  for (auto [keys, time, value] : cases) {
    auto curve = Eval<AnimationCurve>(keys);
    EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << keys;
    EXPECT_FLOAT_EQ(FromValue<AnimationCurve>(ToValue(curve)).Evaluate(time), value) << keys;
  }
  // Refused are a key of one number, one of five, two keys at the same time and a value that is
  // not a number.
  for (const char* keys : {"{{0}}", "{{0, 1, 2, 3, 4}}", "{{1, 0}, {1, 2}}", "{{0, 0/0}}"}) {
    EXPECT_ANY_THROW(Eval<AnimationCurve>(keys)) << keys;
  }
}

TEST(NoiseTest, IsSmoothAndFillsMuchOfItsRange) {
  // Both start at the wrong end of the range, so the first sample replaces them.
  float lowest = 1, highest = 0;
  for (float x = -50; x < 50; x += 0.01f) {
    float height = PerlinNoise(x, 0);
    ASSERT_NEAR(PerlinNoise(x + 0.01f, 0), height, 0.03f) << x;
    lowest = std::min(lowest, height);
    highest = std::max(highest, height);
  }
  EXPECT_THAT(lowest, testing::AllOf(testing::Ge(0), testing::Lt(0.3f)));
  EXPECT_THAT(highest, testing::AllOf(testing::Gt(0.7f), testing::Le(1)));
}

// The track without a path moves the actor itself, and the one whose path finds no child is passed
// over. At 0.25 the scale is halfway from 1 to 3, so 2, while the body's y keeps the 5 set here
// because no key drives it.
TEST_F(AnimationTest, AClipMovesOnlyWhatItHasKeysForAndHoldsItsLastPose) {
  package.Write("resources/Wave.anim", R"({"tracks": [
      {"path": "Missing", "position": {"x": [[0, 1]]}},
      {"scale": {"y": [[0, 1], [0.5, 3]]}},
      {"path": "Body", "position": {"x": [[0, 0], [1, 8]]}, "rotation": {"x": [[0, 0], [1, 180]]}}]})");
  SceneObject& actor = Actor(R"({"type": "Animation", "clip": {"asset": "Wave.anim"}})");
  body->SetLocalPosition({0, 5, 0});

  StepFor(0.25);
  EXPECT_THAT(body->local_position(), IsNear({2, 5, 0}));
  EXPECT_THAT(actor.transform().local_scale(), IsNear({1, 2, 1}));
  StepFor(2);
  EXPECT_THAT(body->local_position(), IsNear({8, 5, 0}));
  EXPECT_THAT(body->forward(), IsNear(-kForward));
  EXPECT_FALSE(actor.GetComponent<Animation>()->is_playing());
}

// At half scale 2.5 seconds count as 1.25, which wraps to 0.25 and x = 2. With speed -2 the next
// half second takes back 0.5, so the clip stands at 0.75 and x = 6.
TEST_F(AnimationTest, ItLoopsAtItsSpeedOnScaledTimeWhileActive) {
  SceneObject& actor =
      Actor(R"({"type": "Animation", "clip": {"asset": "Slide.anim"}, "wrapMode": "Loop"})");
  Time::SetScale(0.5f);
  StepFor(2.5);
  EXPECT_THAT(body->local_position(), IsNear({2, 0, 0}));
  Run("actor:GetComponent(Animation).speed = -2");
  StepFor(0.5);
  EXPECT_THAT(body->local_position(), IsNear({6, 0, 0}));
  actor.SetActive(false);
  StepFor(0.25);
  EXPECT_THAT(body->local_position(), IsNear({6, 0, 0}));
}

// Thirty-two steps are half a second, hence x = 4. "Up" starts at 0.5 and gains 0.75, which loops
// round to 0.25 and y = 1. Going inactive and active again returns the animator to its first
// state.
TEST_F(AnimationTest, AnAnimatorStartsInItsFirstStateAndPlaysOthersByName) {
  Actor(R"({"type": "Animator", "controller": {"asset": "Actor.controller"}})");
  Run(R"(
    local animator = actor:GetComponent(Animator)
    step(32)
    assert(animator.state == "Slide" and body.localPosition.x == 4)
    assert(not animator:Play("Fly") and animator:Play("Up", 0.5))
    step(48)
    assert(animator.clip.name == "Rise" and body.localPosition.y == 1)
    actor:SetActive(false)
    actor:SetActive(true)
    assert(animator.state == "Slide" and animator.time == 0))");

  // The clip goes first and then the controller, with a step after each, so the animator has to
  // run without either. The body keeps its last pose.
  DestroyNow(Resources::Load("Slide.anim"));
  Step();
  DestroyNow(Resources::Load("Actor.controller"));
  Step();
  EXPECT_THAT(body->local_position(), IsNear({4, 1, 0}));
}

// The controller's first state now plays "Rise": y is 2 after half a second and x never leaves 0.
TEST_F(AnimationTest, AnOverrideFileSwapsAClip) {
  package.Write("resources/Flier.overridecontroller",
                R"({"controller": {"asset": "Actor.controller"},
      "overrides": [{"base": {"asset": "Slide.anim"}, "clip": {"asset": "Rise.anim"}}]})");
  Actor(R"({"type": "Animator", "controller": {"asset": "Flier.overridecontroller"}})");
  StepFor(0.5);
  EXPECT_THAT(body->local_position(), IsNear({0, 2, 0}));
}

// A refused file gives null from Load and an error that names the fault. 1e99 is valid JSON but
// too large for a float, and the last file names itself as its own controller.
TEST_F(AnimationTest, ADamagedFileIsRefusedWithItsFault) {
  const std::tuple<std::string, const char*, const char*> cases[] = {
      {"A.anim", R"({"tracks": [{"positon": {}}]})", "unknown key \"positon\""},
      {"B.anim", R"({"tracks": [{"scale": {"w": []}}]})", "unknown key \"w\""},
      {"C.anim", R"({"tracks": [{"scale": {"x": [[1, 0], [0, 1]]}}]})", "later than"},
      {"D.anim", R"({"tracks": [{"scale": {"x": [[0, 1e99]]}}]})", "Cannot load D.anim"},
      {"E.controller", R"({"states": 3})", "\"states\" takes a list"},
      {"F.overridecontroller", R"({"controller": {"asset": "F.overridecontroller"}})",
       "there is no controller"}};
  for (const auto& [file, text, fault] : cases) {
    package.Write("resources/" + file, text);
    EXPECT_FALSE(Resources::Load(file)) << file;
    EXPECT_TRUE(TakeError(fault));
  }
}

}  // namespace
}  // namespace skiff
