/*
 * Applies a change of particleScale once per frame. The object's local scale takes the value
 * itself, while trail widths are multiplied by its ratio to prevParticleScale, the scale applied
 * last. Find fills each list on its first use.
 */
#include "scene/effects/particle_scaler.h"

#include <cmath>

#include "engine/scene/scene_object.h"

namespace skiff {
namespace {

constexpr float kSmallestChange = 0.01f;

void Multiply(float& width, float factor) {
  // Keeps the old width when the product would be infinite or NaN, as neither could be scaled
  // back.
  if (std::isfinite(width * factor)) width *= factor;
}

}  // namespace

template <class T>
const std::vector<Ref<T>>& ParticleScaler::Find(Cache<T>& cache) {
  if (!cache) {
    std::vector<T*> found = object().GetComponentsInChildren<T>(Inactive::Include);
    cache.emplace(found.begin(), found.end());
  }
  std::erase_if(*cache, [](T* component) { return !component; });
  return *cache;
}

void ParticleScaler::Reset() {
  particleScale = prevParticleScale = 1;
  alsoScaleGameobject = true;
  ClearParticles();
}

void ParticleScaler::Scale(ParticleSystem& system, float /*scale*/, bool include_children) {
  system.scaling_mode = ParticleScalingMode::Hierarchy;
  if (!include_children) return;
  for (auto* below : system.object().GetComponentsInChildren<ParticleSystem>(Inactive::Include)) {
    below->scaling_mode = ParticleScalingMode::Hierarchy;
  }
}

void ParticleScaler::OnFrame() {
  // The difference is taken from the last applied scale, so small steps add up: from 1, a change
  // to 1.005 waits, and a further one to 1.02 is applied.
  if (particleScale <= 0 || std::abs(prevParticleScale - particleScale) <= kSmallestChange) return;
  if (alsoScaleGameobject) transform().SetLocalScale(Vector3(particleScale));
  // From scale 2 to 3 the factor is 1.5, which takes a width of 4 to 6.
  float factor = particleScale / prevParticleScale;
  for (ParticleSystem* system : Find(systems_)) Scale(*system, factor, false);
  for (TrailRenderer* trail : Find(trails_)) {
    Multiply(trail->start_width, factor);
    Multiply(trail->end_width, factor);
  }
  prevParticleScale = particleScale;
}

void ParticleScaler::ClearParticles() {
  for (ParticleSystem* system : Find(systems_)) system->Clear();
}

}  // namespace skiff
