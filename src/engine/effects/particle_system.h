// Emits particles and draws them as squares that face the camera. They move with the object, on
// scaled time. A running system allocates nothing.
#pragma once

#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/effects/effect_renderer.h"

namespace skiff {

// Whose scale sizes the particles and their flight: that of the object and all of its ancestors,
// or the object's own alone.
enum class ParticleScalingMode { Hierarchy = 0, Local = 1 };

struct ParticleSettings {
  bool play_on_enable = true;
  bool loop = true;
  float duration = 1;  // of one round
  float rate = 10;     // particles a second
  int burst = 0;       // particles at the start of each round
  int max_particles = 256;

  // Each particle draws its own between x and y.
  Vector2 lifetime{1, 1};
  Vector2 speed{1, 1};
  Vector2 size{1, 1};

  float spread = 25;  // the widest angle between a particle's way and the object's y axis
  float gravity = 0;  // downwards in the world

  // From a particle's birth to its death. The curve runs from 0 to 1 and multiplies the size.
  Color start_color;
  Color end_color;
  AnimationCurve size_over_life;

  ParticleScalingMode scaling_mode = ParticleScalingMode::Local;
};

class ParticleSystem final : public EffectRenderer, public ParticleSettings {
 public:
  // Whatever `max_particles` says.
  static constexpr int kMostParticles = 10000;

  // With `with_children`, these three act on the systems below the object too, active or not.
  // `Play` begins a round unless one is under way; after `Stop` the particles live on.
  void Play(bool with_children = true);
  void Stop(bool with_children = true);
  void Clear(bool with_children = true);
  // Back to the start of the round, whose burst then comes again.
  void Rewind();

  // Emitting, or with particles left.
  bool is_playing() const { return emitting_ || !particles_.empty(); }
  // Seconds into the round.
  float time() const { return time_; }
  int particle_count() const { return int(particles_.size()); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Its place follows from its age, so its flight is the same at any frame rate.
  struct Particle {
    Vector3 velocity;
    float size;
    float lifetime;
    float age;
  };

  void OnLateFrame() override;
  void AddQuads(MeshData& mesh, Quaternion view) override;
  size_t QuadCapacity() const override;

  std::vector<ParticleSystem*> Family(bool with_children);
  void Emit(float seconds);
  // The first is `age` old and each further one `interval` older.
  void Spawn(int count, float age, float interval);

  std::vector<Particle> particles_;
  bool emitting_ = false;
  bool burst_due_ = false;
  float time_ = 0;
  float owed_ = 0;  // the part of a particle that `rate` has built up
};

}  // namespace skiff
