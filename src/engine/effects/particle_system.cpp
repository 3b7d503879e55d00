/*
 * Keeps a list of live particles and draws them as quads that face the camera. Each late frame
 * ages them, drops the expired ones and then, while emitting, spawns new ones with the age they
 * have reached by the frame's end. Drawing changes no particle, since each place is worked out
 * from velocity and age.
 */
#include "engine/effects/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/game_time.h"
#include "engine/scene/scene_object.h"

namespace skiff {
namespace {

// Keeps the length of a round above zero, since `std::fmod` by a `duration` of 0 would give NaN.
constexpr float kShortestRound = 0.01f;

float RandomIn(Vector2 range) { return RandomRange(range.x, range.y); }

// Even over the part of a sphere that lies within `spread` degrees of the y axis.
Vector3 RandomDirection(float spread) {
  // Slices of equal height cover equal areas of a sphere, so an even height gives even directions.
  // A `spread` of 90 draws heights from 0 to 1, half the sphere.
  float height = RandomRange(std::cos(glm::radians(glm::clamp(spread, 0.0f, 180.0f))), 1);
  float radius = std::sqrt(std::max(0.0f, 1 - height * height));
  float turn = RandomRange(0, 2 * std::numbers::pi_v<float>);
  return {radius * std::cos(turn), height, radius * std::sin(turn)};
}

}  // namespace

void ParticleSystem::Play(bool with_children) {
  for (ParticleSystem* system : Family(with_children)) {
    if (!std::exchange(system->emitting_, true)) system->Rewind();
  }
}

void ParticleSystem::Stop(bool with_children) {
  for (ParticleSystem* system : Family(with_children)) system->emitting_ = false;
}

void ParticleSystem::Clear(bool with_children) {
  for (ParticleSystem* system : Family(with_children)) system->particles_.clear();
}

void ParticleSystem::Rewind() {
  time_ = owed_ = 0;
  burst_due_ = true;
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (play_on_enable) Play(false);
}

void ParticleSystem::OnDisable() {
  emitting_ = false;
  particles_.clear();
  Renderer::OnDisable();
}

void ParticleSystem::OnLateFrame() {
  float seconds = Time::Delta();
  for (Particle& particle : particles_) particle.age += seconds;
  std::erase_if(particles_,
                [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (emitting_) Emit(seconds);
}

void ParticleSystem::AddQuads(MeshData& mesh, Quaternion view) {
  const Transform& emitter = transform();
  Vector3 scale = scaling_mode == ParticleScalingMode::Hierarchy ? emitter.world_scale()
                                                                 : emitter.local_scale();
  Vector3 origin = emitter.position();
  Quaternion rotation = emitter.rotation();
  Vector3 fall = -kUp * (gravity / 2 * std::abs(scale.y));
  Vector3 right = view * kRight * std::abs(scale.x);
  Vector3 up = view * kUp * std::abs(scale.y);

  for (const Particle& particle : particles_) {
    float life = particle.age / particle.lifetime;
    // The velocity turns with the object, while the fall stays along the world's axis. With
    // gravity 10, scale 1 and age 2 the drop is 10 / 2 * 2 * 2 = 20.
    Vector3 center =
        origin + (rotation * (particle.velocity * scale) + fall * particle.age) * particle.age;
    float side = particle.size * size_over_life.Evaluate(life, 1);
    Color color = Lerp(start_color, end_color, life);
    for (Vector2 uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
      mesh.positions.push_back(center + (right * (uv.x - 0.5f) + up * (uv.y - 0.5f)) * side);
      mesh.uvs.push_back(uv);
      mesh.colors.push_back(color);
    }
  }
}

size_t ParticleSystem::QuadCapacity() const { return std::clamp(max_particles, 0, kMostParticles); }

std::vector<ParticleSystem*> ParticleSystem::Family(bool with_children) {
  if (!with_children) return {this};
  return object().GetComponentsInChildren<ParticleSystem>(Inactive::Include);
}

void ParticleSystem::Emit(float seconds) {
  particles_.reserve(QuadCapacity());
  if (std::exchange(burst_due_, false)) Spawn(burst, 0, 0);

  float round = std::max(duration, kShortestRound);
  // Without `loop` the flow ends with the round: at 0.9 of 1 second, a frame of 0.25 flows for
  // 0.1.
  float flowing = loop ? seconds : glm::clamp(round - time_, 0.0f, seconds);
  if (rate > 0) {
    float due = std::floor(owed_ + rate * flowing);
    owed_ += rate * flowing - due;
    // The fraction still owed dates the youngest particle. At rate 10, a looping frame of 0.25
    // seconds with nothing owed builds up 2.5: two spawn, 0.05 and 0.15 old, and 0.5 is carried
    // over.
    Spawn(ToInt(due), owed_ / rate + seconds - flowing, 1 / rate);
  }

  time_ += seconds;
  if (time_ < round) return;
  time_ = loop ? std::fmod(time_, round) : round;
  emitting_ = burst_due_ = loop;
}

void ParticleSystem::Spawn(int count, float age, float interval) {
  // This goes negative when `max_particles` was lowered below the live count, and then nothing
  // spawns.
  count = std::min(count, int(QuadCapacity()) - particle_count());
  for (int i = 0; i < count; ++i, age += interval) {
    Particle particle{RandomDirection(spread) * RandomIn(speed), RandomIn(size), RandomIn(lifetime),
                      age};
    // Leaving out what has already expired also keeps out lifetimes of zero or less, by which
    // `AddQuads` would divide.
    if (particle.age < particle.lifetime) particles_.push_back(particle);
  }
}

}  // namespace skiff
