/*
 * Exposes particle systems: their stored settings, their state while running, and the calls that
 * start, stop and clear them. Those three calls go through one template that fills in the optional
 * argument, so that they act on child systems too unless told otherwise.
 */
#include "engine/effects/particle_system.h"

#include "engine/lua/animation_curve.h"
#include "engine/reflect/describe.h"

namespace skiff {
namespace {

// The member function is a template argument, so each use yields a plain function whose address
// can be given to `Method`. `Play()` thus calls the action with true, and `Play(false)` limits it
// to this system.
template <void (ParticleSystem::*action)(bool)>
void WithChildrenByDefault(ParticleSystem& system, std::optional<bool> with_children) {
  (system.*action)(with_children.value_or(true));
}

const auto kScalingMode = DescribeEnum<ParticleScalingMode>(
    "ParticleScalingMode", "Whether the scale of a particle system's ancestors sizes it too.",
    {{"Hierarchy", ParticleScalingMode::Hierarchy}, {"Local", ParticleScalingMode::Local}});

// `lifetime`, `speed` and `size` are ranges, from x to y, not single values. At a `rate` of 100
// with lifetimes between 2 and 4 seconds, up to about 400 particles are alive at once, bursts
// aside, so `maxParticles` has to leave room for them. After `Stop`, `isPlaying` stays true until
// the last particle has died, so a script can wait on it before it destroys the object.
const auto kParticleSystem =
    Describe<ParticleSystem, Renderer>("ParticleSystem", "Emits particles that face the camera.")
        .Stored("playOnEnable", &ParticleSystem::play_on_enable)
        .Stored("loop", &ParticleSystem::loop)
        .Stored("duration", &ParticleSystem::duration)
        .Doc("Of one round, in seconds.")
        .Stored("rate", &ParticleSystem::rate)
        .Doc("Particles a second.")
        .Stored("burst", &ParticleSystem::burst)
        .Doc("Particles at the start of each round.")
        .Stored("maxParticles", &ParticleSystem::max_particles)
        .Doc("At most 10,000.")
        .Stored("lifetime", &ParticleSystem::lifetime)
        .Doc("Each particle draws its own between x and y, as it does its speed and size.")
        .Stored("speed", &ParticleSystem::speed)
        .Stored("size", &ParticleSystem::size)
        .Stored("spread", &ParticleSystem::spread)
        .Doc("The widest angle between a particle's way and the object's y axis, in degrees.")
        .Stored("gravity", &ParticleSystem::gravity)
        .Stored("startColor", &ParticleSystem::start_color)
        .Stored("endColor", &ParticleSystem::end_color)
        .Stored("sizeOverLife", &ParticleSystem::size_over_life)
        .Doc("Keys of {time, factor}, from birth at 0 to death at 1.")
        .Stored("scalingMode", &ParticleSystem::scaling_mode)
        .Property("isPlaying", &ParticleSystem::is_playing)
        .Doc("Emitting, or with particles left.")
        .Property("time", &ParticleSystem::time)
        .Doc("Seconds into the round.")
        .Property("particleCount", &ParticleSystem::particle_count)
        .Method("Play(withChildren)", &WithChildrenByDefault<&ParticleSystem::Play>)
        .Doc("Begins a round unless one is under way. `withChildren` is true unless given.")
        .Method("Stop(withChildren)", &WithChildrenByDefault<&ParticleSystem::Stop>)
        .Doc("Ends the emission; the particles live on.")
        .Method("Clear(withChildren)", &WithChildrenByDefault<&ParticleSystem::Clear>);

}  // namespace
}  // namespace skiff
