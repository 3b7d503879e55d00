// Sizes the particle systems and trails at and below its object. They are looked for once.
#pragma once

#include <optional>
#include <vector>

#include "engine/effects/particle_system.h"
#include "engine/effects/trail_renderer.h"

namespace skiff {

class ParticleScaler final : public Component {
 public:
  // Takes the present size for 1, and clears the particles.
  void Reset();
  // Applied in the next frame, when it is above 0 and differs from the last by more than 0.01.
  void SetScale(float scale_factor) { particleScale = scale_factor; }
  // Lets the scale of its ancestors size `system`.
  void Scale(ParticleSystem& system, float scale, bool include_children);

  float particleScale = 1;
  bool alsoScaleGameobject = true;
  float prevParticleScale = 1;

 protected:
  void OnStart() override { ClearParticles(); }

 private:
  template <class T>
  using Cache = std::optional<std::vector<Ref<T>>>;

  void OnFrame() override;
  void ClearParticles();
  // Those that still exist.
  template <class T>
  const std::vector<Ref<T>>& Find(Cache<T>& cache);

  Cache<ParticleSystem> systems_;
  Cache<TrailRenderer> trails_;
};

}  // namespace skiff
