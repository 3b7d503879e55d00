/*
 * Describes the helpers for particles and trails to scripts: one component that restarts effects,
 * one that sizes them, the blade trail, and a function that clears trails. The first three are
 * component types, while the last is a free function that joins the "Utils" group.
 */
#include "engine/reflect/describe.h"
#include "scene/effects/particle_and_animation.h"
#include "scene/effects/particle_scaler.h"
#include "scene/effects/sweep_trail.h"
#include "scene/effects/trail_utils.h"

namespace skiff {
namespace {

// The two methods reach differently far: playing covers `obj` and everything below it, while
// enabling touches just the direct children and leaves the state of `obj` itself alone.
const auto kParticleAndAnimation =
    Describe<ParticleAndAnimation, Component>("ParticleAndAnimation", "Plays an effect anew.")
        .Method("PlaySelfAndAllChildren(obj, loop)", &ParticleAndAnimation::PlaySelfAndAllChildren)
        .Doc("The particle systems, animations and animators at and below `obj`.")
        .Method("EnableChildrenAll(obj, enable)", &ParticleAndAnimation::EnableChildrenAll)
        .Doc("Activates or deactivates the direct children of `obj`.");

// `prevParticleScale` is what a new scale is compared with. After 1 was applied, a request for
// 1.005 is ignored and one for 1.5 is carried out in the next frame.
const auto kParticleScaler =
    Describe<ParticleScaler, Component>("ParticleScaler",
                                        "Sizes the particle systems and trails below its object.")
        .Stored("particleScale", &ParticleScaler::particleScale)
        .Stored("alsoScaleGameobject", &ParticleScaler::alsoScaleGameobject)
        .Stored("prevParticleScale", &ParticleScaler::prevParticleScale)
        .Doc("The scale that was applied last.")
        .Method("Reset()", &ParticleScaler::Reset)
        .Doc("Takes the present size for 1, and clears the particles.")
        .Method("SetScale(scaleFactor)", &ParticleScaler::SetScale)
        .Doc("Applied in the next frame, unless it is 0 or less or within 0.01 of the last.")
        .Method("Scale(particleSystem, scale, includeChildren)", &ParticleScaler::Scale)
        .Doc("Lets the scale of its ancestors size the system. `scale` is not used.");

// Described with `Ribbon` as its base and no entries of its own.
const auto kSweepTrail = Describe<SweepTrail, Ribbon>(
    "SweepTrail", "The trail of a blade, whose width lies along the object's y axis.");

const auto kTrailUtils =
    DescribeStatics("Utils")
        .Static("ResetTrailRenderer(object)", &Utils::ResetTrailRenderer)
        .Doc("Clears every trail under the object, active or not. Sweep trails are left emitting.")
        .ExactCount();

}  // namespace
}  // namespace skiff
