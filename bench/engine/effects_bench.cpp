#include "engine/animation/animation.h"
#include "engine/effects/particle_system.h"
#include "engine/effects/trail_renderer.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "figures/figure.h"

namespace skiff {
namespace {

AnimationClip& Shuttle() {
  AnimationTrack track;
  track.position[0] = AnimationCurve({{0, -5}, {0.5f, 5}, {1, -5}});
  auto& clip = Create<AnimationClip>(std::vector{track});
  clip.wrap_mode = WrapMode::Loop;
  return clip;
}

const Figure kSteady(
    "allocations in 600 frames of 50 animated emitters with trails", AtMost(0), [] {
      auto clock = std::make_shared<ManualClock>();
      EngineOptions options;
      options.clock = clock;
      Engine engine(options);
      SceneObject::New("Camera").AddComponent<Camera>().transform().SetPosition({0, 0, -20});
      auto& material = Create<Material>();
      AnimationClip& clip = Shuttle();
      for (int i = 0; i < 50; ++i) {
        SceneObject& comet = SceneObject::New("Comet");
        auto& particles = comet.AddComponent<ParticleSystem>();
        particles.rate = 100;
        particles.lifetime = {0.5f, 2};
        particles.SetMaterial(&material);
        comet.AddComponent<TrailRenderer>().SetMaterial(&material);
        auto& animation = comet.AddComponent<Animation>();
        animation.clip = &clip;
        animation.Play();
      }
      auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
          clock->Advance(1.0 / 60);
          engine.Step();
        }
      };
      frames(90);
      return AllocationsOf([&] { frames(600); });
    });

}  // namespace
}  // namespace skiff
