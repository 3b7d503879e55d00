/*
 * Checks particles and trails by stepping the clock and counting pixels of a colour in the
 * rendered picture. The flat camera shows one unit as one pixel, so a rectangle of pixels gives an
 * effect's place and size directly. A step lasts 1/64 second unless a test passes another length,
 * and speeds and widths are chosen so that edges fall on whole pixels.
 */
#include "engine/effects/particle_system.h"
#include "engine/effects/trail_renderer.h"
#include "engine/render/stage.h"

namespace skiff {
namespace {

class EffectsTest : public StageTest {
 protected:
  EffectsTest() { FlatCamera(); }

  template <class T>
  static T& Effect(Vector3 position, Transform* parent = nullptr) {
    // The position is set in world space after the parent is attached, so the parent's scale does
    // not shift it.
    auto& effect = SceneObject::New("Effect", parent).AddComponent<T>();
    effect.transform().SetPosition(position);
    effect.SetMaterial(&Paint(kWhite, "Effects/Alpha Blended"));
    return effect;
  }

  // One particle, 4 across, that flies straight up at 16 a second.
  static ParticleSystem& Rocket(Transform* parent = nullptr) {
    // With no rate, no spread and ranges whose ends are equal, nothing is left to chance.
    auto& system = Effect<ParticleSystem>({32, 8, 0}, parent);
    system.loop = false;
    system.rate = system.spread = 0;
    system.burst = 1;
    system.size = {4, 4};
    system.speed = {16, 16};
    system.lifetime = {2, 2};
    return system;
  }

  // Moves before it steps, so the first frame already sees the trail one step from its start.
  void Drag(Component& trail, Vector3 step, int frames) {
    for (int i = 0; i < frames; ++i) {
      trail.transform().SetPosition(trail.transform().position() + step);
      Step();
    }
  }
};

// Turned by -90 degrees the particle flies right. After a second it is at x = 32 + 16 = 48 and y =
// 8 - 8 / 2 = 4. Halfway through its life the size factor is 2, which makes it 8 across, and its
// colour is midway between red and blue.
TEST_F(EffectsTest, AParticleFliesFallsGrowsAndChangesColour) {
  ParticleSystem& system = Rocket();
  system.gravity = 8;
  system.start_color = kRed;
  system.end_color = kBlue;
  system.size_over_life = AnimationCurve::EaseInOut(0, 1, 1, 3);
  system.transform().SetEulerAngles({0, 0, -90});
  // The first step emits the particle and the other 64 are one second of flight.
  Step(1 + 64);

  Picture picture = TakePicture();
  EXPECT_EQ(picture.Count({0.5f, 0, 0.5f}, {44, 0, 8, 8}), 64);
  EXPECT_EQ(picture.Count(kBlack), kSide * kSide - 64);
  Step(64);
  EXPECT_FALSE(system.is_playing());
  EXPECT_EQ(TakePicture().Count(kBlack), kSide * kSide);
}

// Seen from the side the particle is still a full square, 4 across, around y = 8 + 16 = 24.
TEST_F(EffectsTest, ParticlesFaceTheCameraAndTakeTheirParentsScaleOnlyWhenAsked) {
  Transform& parent = SceneObject::New("Parent").transform();
  parent.SetLocalScale(Vector3(2));
  ParticleSystem& system = Rocket(&parent);
  Transform& camera = Camera::All()[0]->transform();
  camera.SetPosition({-20, 32, 0});
  camera.SetEulerAngles({0, 90, 0});
  Step(1 + 64);
  EXPECT_EQ(TakePicture().Count(kWhite, {30, 22, 4, 4}), 16);

  system.scaling_mode = ParticleScalingMode::Hierarchy;
  // A frame of no duration redraws the flying particle under the new mode. The parent's scale of 2
  // doubles both travel and size: 8 across, around y = 8 + 32 = 40.
  Step(1, 0);
  EXPECT_EQ(TakePicture().Count(kWhite, {28, 36, 8, 8}), 64);
}

// In 1.5 seconds there are bursts at 0 and 1 and 8 * 1.5 = 12 single particles. Once the loop is
// off, the current one-second cycle still runs out, bringing the singles to 16 with no third
// burst. Lifetimes of 9 seconds keep the count from falling.
TEST_F(EffectsTest, ASystemEmitsTheSameAtAnyFrameRate) {
  for (int frames : {4, 64}) {
    auto& system = Effect<ParticleSystem>({});
    system.rate = 8;
    system.burst = 100;
    system.lifetime = {9, 9};
    Step(frames * 3 / 2, 1.0 / frames);
    EXPECT_EQ(system.particle_count(), 200 + 12) << frames;
    system.loop = false;
    Step(frames * 2, 1.0 / frames);
    EXPECT_EQ(system.particle_count(), 200 + 16) << frames;
  }
}

// Stop ends emission in parent and child but lets living particles fly on, so the child still
// counts as playing. Clear(false) empties the parent alone. The extreme settings must neither
// overflow nor hang: the child is capped at 10000 particles, and a negative maximum means none.
TEST_F(EffectsTest, ScriptsStopClearAndPlayAFamilyAndCannotOverfillIt) {
  auto& parent = Effect<ParticleSystem>({});
  SetGlobal("parent", parent);
  SetGlobal("child", Effect<ParticleSystem>({}, &parent.transform()));
  Run(R"(
    step(35)
    parent:Stop()
    step(16)
    assert(child.particleCount == 5 and child.isPlaying)
    parent:Clear(false)
    assert(not parent.isPlaying and child.particleCount == 5)
    parent:Play()
    assert(child.time == 0)

    child.rate, child.burst, child.maxParticles, child.duration = 3e38, 2^31 - 1, 2^31 - 1, 0
    parent.maxParticles = -5
    step(2)
    assert(child.particleCount == 10000 and parent.particleCount == 0))");
}

// The trail is drawn from x = 8 to 24 and from 32 to 40, with a gap where it did not emit.
TEST_F(EffectsTest, ATrailFollowsLeavesGapsAndFades) {
  auto& trail = Effect<TrailRenderer>({7, 32, 0});
  trail.start_width = trail.end_width = 4;
  trail.min_point_distance = 3;
  Drag(trail, kRight, 17);
  trail.emitting = false;
  Drag(trail, kRight, 7);
  trail.emitting = true;
  Drag(trail, kRight, 9);

  Picture picture = TakePicture();
  EXPECT_EQ(picture.Count(kWhite, {8, 30, 16, 4}), 64);
  EXPECT_EQ(picture.Count(kWhite, {32, 30, 8, 4}), 32);
  EXPECT_EQ(picture.Count(kWhite), 96);
  // The counts fit points 4 apart, at 8, 12, 16, 20, 24 and 32, 36, 40: a distance of exactly 3 is
  // not yet enough.
  EXPECT_EQ(trail.point_count(), 5 + 3);

  StepFor(1);
  EXPECT_EQ(TakePicture().Count(kWhite), 0);
  // The trail is still emitting, so a point or two may remain at its head.
  EXPECT_LE(trail.point_count(), 2);
}

// The start width belongs to the newest end. After 64 steps the head is at y = 64 and the oldest
// part is a second old, so the width is about y / 4: 12 pixels at 48 and 4 at 16.
TEST_F(EffectsTest, ATrailTapersWithAge) {
  auto& trail = Effect<TrailRenderer>({32, 0, 0});
  trail.start_width = 16;
  trail.end_width = 0;
  Drag(trail, kUp, 64);
  Picture picture = TakePicture();
  EXPECT_EQ(picture.Count(kWhite, {0, 48, kSide, 1}), 12);
  EXPECT_EQ(picture.Count(kWhite, {0, 16, kSide, 1}), 4);
}

}  // namespace
}  // namespace skiff
