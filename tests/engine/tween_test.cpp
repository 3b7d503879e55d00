/*
 * Checks the easing curves and the life of tweens: their clocks, delays, killing, completing and
 * the link to a target object. Most tests raise a float from 0 to 100 in one second and step the
 * frames, so that the value reads as the percentage done. The floats start at -1, which a linear
 * tween never writes, so -1 means that it has not run.
 */
#include "engine/game_time.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace skiff {
namespace {

class TweenTest : public EngineTest {
 protected:
  TweenTest() { Step(); }

  // From 0 to 100 in a second.
  TweenId Raise(float& value, TweenOptions options = {Ease::Linear}) {
    // The tween writes through this reference, so the value must outlive it.
    auto set = [&value](float next) { value = next; };
    return Tweens::FromTo(target, 0.0f, 100.0f, 1, set, options);
  }

  SceneObject& target = SceneObject::New("Target");
  float first = -1, second = -1;
};

TEST_F(TweenTest, EveryEaseHasItsShapeAndNoJump) {
  // The default curve slows towards its end: 1 - (1 - 0.5)² = 0.75. An unknown number falls back
  // on it.
  EXPECT_FLOAT_EQ(Eased(Ease::Default, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(Eased(Ease(999), 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(Eased(Ease::InQuint, 0.5f), 1 / 32.0f);
  EXPECT_LT(Eased(Ease::InBack, 0.2f), 0);

  // The curves come in threes: in, out and both. An in curve at 0.3 mirrors its out curve at 0.7,
  // and the combined one passes through the middle.
  for (int in = int(Ease::InSine); in <= int(Ease::InBounce); in += 3) {
    EXPECT_NEAR(Eased(Ease(in), 0.3f), 1 - Eased(Ease(in + 1), 0.7f), 1e-3) << in;
    EXPECT_NEAR(Eased(Ease(in + 2), 0.5f), 0.5f, 1e-3) << in;
  }
  // Neighbouring points must lie within 0.05 of each other, which shows a gap where the pieces of
  // a curve meet.
  for (int ease = 0; ease <= int(Ease::InOutBounce); ++ease) {
    for (int i = 0; i < 1000; ++i) {
      ASSERT_NEAR(Eased(Ease(ease), i / 1000.0f), Eased(Ease(ease), (i + 1) / 1000.0f), 0.05)
          << ease << " at " << i;
    }
  }
}

TEST_F(TweenTest, RunsOnScaledOrUnscaledTimeToItsExactEnd) {
  // At half speed one second brings the scaled tween to 50, while the unscaled one is done. Its
  // end must be 100 exactly, whatever the curve rounds to.
  Time::SetScale(0.5f);
  TweenId scaled = Raise(first);
  TweenId unscaled = Raise(second, {.ease = Ease::InExpo, .unscaled = true});
  StepFor(1);
  EXPECT_EQ(first, 50);
  EXPECT_EQ(second, 100);
  EXPECT_TRUE(scaled.running());
  EXPECT_FALSE(unscaled.running());
}

TEST_F(TweenTest, ADelayedMoveStartsFromWhereTheObjectIsByThen) {
  Transform& transform = target.transform();
  // The start is read after the delay, when y is 10. By then half of the time is left to run: 10 +
  // (20 - 10) * 0.5 = 15. The x and z set meanwhile stay.
  Tweens::MoveLocalY(transform, 20, 1, {.ease = Ease::Linear, .delay = 0.5f});
  StepFor(0.25);
  transform.SetLocalPosition({1, 10, 2});
  StepFor(0.75);
  EXPECT_EQ(transform.local_position(), Vector3(1, 15, 2));
}

TEST_F(TweenTest, KillingLeavesTheValueAndCompletingEndsIt) {
  TweenId killed = Raise(first), completed = Raise(second);
  StepFor(0.25);
  killed.Kill();
  // Completing a tween that was killed must not bring it to its end: the value stays at 25.
  killed.Complete();
  completed.Complete();
  EXPECT_EQ(second, 100);
  StepFor(0.25);
  EXPECT_EQ(first, 25);
  EXPECT_EQ(second, 100);
}

TEST_F(TweenTest, TweensGoWithTheirTargetAndNoOther) {
  Vector3 other;
  auto set = [&](Vector3 next) { other = next; };
  Tweens::FromTo(SceneObject::New("Other"), Vector3(0), Vector3(4), 1, set, {Ease::Linear});
  Raise(first);
  // Kills the tween before its first frame, so first stays at -1. The one started afterwards runs
  // to 25 and goes with the target; the other object's runs on to half of 4.
  Tweens::Kill(target);
  Raise(second);
  StepFor(0.25);
  DestroyNow(&target);
  StepFor(0.25);
  EXPECT_EQ(first, -1);
  EXPECT_EQ(second, 25);
  EXPECT_EQ(other, Vector3(2));
}

TEST_F(TweenTest, ACallbackMayStartKillAndFail) {
  // The callback kills its own tween, adds a hundred more while the tweens are being run, and then
  // fails.
  Tweens::Start(target, 1, [&](float) {
    Tweens::Kill(target);
    for (int i = 0; i < 100; ++i) Raise(second);
    throw std::runtime_error("tangled");
  });
  Raise(first);
  Step();
  // Tweens started from a callback wait for the next frame.
  EXPECT_EQ(second, -1);
  StepFor(1);
  EXPECT_EQ(first, -1);
  EXPECT_EQ(second, 100);
  // One entry in the log shows that the failed tween did not run a second time.
  EXPECT_EQ(CountLogged("tangled"), 1);
  EXPECT_TRUE(TakeError("tangled"));
}

}  // namespace
}  // namespace skiff
