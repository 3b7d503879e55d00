/*
 * Runs the helpers that restart, scale and reset particles, trails and animations on an actor
 * whose child `body` carries the effects. Scripts make most of the calls, while the C++ side keeps
 * references to the components and reads their state after stepping. Order matters within a test,
 * since later expectations build on the scale, wrap mode or trail left by earlier calls.
 */
#include "engine/animation/animation.h"
#include "engine/animation/clips.h"
#include "engine/effects/particle_system.h"
#include "engine/effects/trail_renderer.h"
#include "scene/effects/particle_and_animation.h"
#include "scene/effects/sweep_trail.h"

namespace skiff {
namespace {

using ParticleHelpersTest = ClipsTest;

TEST_F(ParticleHelpersTest, AnEffectIsPlayedAnewOnceOrInALoop) {
  SceneObject& actor = Actor(R"({"type": "ParticleAndAnimation"},
      {"type": "Animator", "controller": {"asset": "Actor.controller"}})");
  auto& sparks = body->object().AddComponent<ParticleSystem>();
  auto& hidden = SceneObject::New("Hidden", body).AddComponent<Animation>();
  hidden.clip = Resources::Load<AnimationClip>("Rise");
  hidden.object().SetActive(false);
  StepFor(1.5);

  // A nil object is accepted and does nothing harmful. The second call restarts everything below
  // the actor: the particles of the first 1.5 seconds are gone, and the animation on the inactive
  // child is playing as well.
  Run(R"(
    player = actor:GetComponent(ParticleAndAnimation)
    player:PlaySelfAndAllChildren(nil, true)
    player:PlaySelfAndAllChildren(actor, true))");
  EXPECT_EQ(sparks.particle_count(), 0);
  EXPECT_TRUE(hidden.is_playing());
  StepFor(1.25);
  EXPECT_THAT(body->local_position(), IsNear({2, 0, 0}));
  EXPECT_GT(sparks.particle_count(), 0);

  // Played once, the clip rests at x = 8 after 2.25 seconds, whereas the loop above had come round
  // to 2 after 1.25.
  Run("player:PlaySelfAndAllChildren(actor, false)");
  StepFor(2.25);
  EXPECT_THAT(body->local_position(), IsNear({8, 0, 0}));
  EXPECT_FALSE(sparks.is_playing());
  EXPECT_EQ(hidden.wrap_mode, WrapMode::Once);

  sparks.Play();
  Step(5);
  // PlaySelf asks for a loop on the body alone, so Hidden below it keeps the wrap mode Once from
  // the previous call.
  actor.GetComponent<ParticleAndAnimation>()->PlaySelf(&body->object(), true);
  EXPECT_EQ(sparks.time(), 0);
  EXPECT_EQ(hidden.wrap_mode, WrapMode::Once);

  Run("player:EnableChildrenAll(actor, false)");
  EXPECT_FALSE(body->object().active_self());
  // Hidden sits one level below the switched child and keeps its own inactive flag.
  Run("player:EnableChildrenAll(actor, true)");
  EXPECT_TRUE(body->object().active() && !hidden.active());
}

TEST_F(ParticleHelpersTest, TheScalerSizesParticlesAndTrailsButIgnoresSmallOrBadScales) {
  SceneObject& actor = Actor(R"({"type": "ParticleScaler"})");
  auto& sparks = body->object().AddComponent<ParticleSystem>();
  auto& trail = body->object().AddComponent<TrailRenderer>();
  trail.end_width = 0.5f;
  Run("scaler = actor:GetComponent(ParticleScaler)");

  // The step from 2 to 2.005 is too small to be applied, and 0 and -1 are refused, so the scale of
  // 2 stays. Widths are worked out from the original ones: going from 2 to 3 gives 3, not 6.
  const std::pair<std::string, float> steps[] = {
      {"2", 2}, {"2.005", 2}, {"0", 2}, {"-1", 2}, {"3", 3}};
  for (const auto& [asked, applied] : steps) {
    Run("scaler:SetScale(" + asked + ") step(4)");
    EXPECT_EQ(actor.transform().local_scale(), Vector3(applied)) << asked;
    EXPECT_FLOAT_EQ(trail.start_width, applied);
    EXPECT_FLOAT_EQ(trail.end_width, applied / 2);
  }
  EXPECT_EQ(sparks.scaling_mode, ParticleScalingMode::Hierarchy);

  // A copy starts out with widths already scaled, and scaling them again would give 9.
  SceneObject& copy = Instantiate(actor);
  Step();
  EXPECT_FLOAT_EQ(copy.GetComponentInChildren<TrailRenderer>()->start_width, 3);

  ASSERT_GT(sparks.particle_count(), 0);
  Run("scaler:Reset()");
  EXPECT_EQ(sparks.particle_count(), 0);
  DestroyNow(&sparks);
  // After Reset the present width of 3 is the new base, so a scale of 2 gives 6. The object keeps
  // its scale of 3 because alsoScaleGameobject is off, and the destroyed particle system must not
  // get in the way.
  Run("scaler.alsoScaleGameobject = false scaler:SetScale(2) step()");
  EXPECT_FLOAT_EQ(trail.start_width, 6);
  EXPECT_EQ(actor.transform().local_scale(), Vector3(3));
}

TEST_F(ParticleHelpersTest, ResettingTrailsLeavesNoStreakAndTheSweepEmitting) {
  FlatCamera();
  Transform& actor =
      Actor(R"({"type": "TrailRenderer", "startWidth": 2, "endWidth": 2})").transform();
  actor.object().GetComponent<TrailRenderer>()->SetMaterial(&Paint(kRed, "Effects/Additive"));
  auto& sweep = body->object().AddComponent<SweepTrail>();
  sweep.SetMaterial(&Paint(kBlue, "Effects/Additive"));
  sweep.start_width = sweep.end_width = 8;
  auto visit = [&](Vector3 place) {
    actor.SetPosition(place);
    Step();
  };
  visit({8, 8, 0});
  visit({56, 8, 0});
  sweep.emitting = false;
  // The red trail, 2 wide, lies inside the blue one, 8 wide, so together they cover 48 * 8 pixels.
  EXPECT_EQ(TakePicture().Count(kBlack), kSide * kSide - 48 * 8);

  Run("Utils.ResetTrailRenderer(actor)");
  visit({8, 40, 0});
  visit({18, 40, 0});
  Picture picture = TakePicture();
  // Additive red over blue gives magenta, which appears only if the sweep emits again after being
  // switched off. The black count rules out both the old streak and one joining the old place to
  // the new.
  EXPECT_EQ(picture.Count(kMagenta), 10 * 2);
  EXPECT_EQ(picture.Count(kBlack), kSide * kSide - 10 * 8);
}

}  // namespace
}  // namespace skiff
