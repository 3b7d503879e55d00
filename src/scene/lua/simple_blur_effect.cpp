/*
 * Describes the blur effect and its base class to scripts, the shader belonging to the base and
 * the blur settings to the effect.
 */
#include "scene/render/simple_blur_effect.h"

#include "engine/reflect/describe.h"

namespace skiff {
namespace {

// Stands above the blur effect, which names it as its base: constants of one file are initialized
// from top to bottom, so the base is described first.
const auto kPostEffectBase =
    Describe<PostEffectBase, Component>("PostEffectBase", "An image effect that has a shader.")
        .Stored("shader", &PostEffectBase::shader);

const auto kSimpleBlurEffect =
    Describe<SimpleBlurEffect, PostEffectBase>(
        "SimpleBlurEffect",
        "Draws its camera's image, blurred, into `destinations` instead of the camera's target. "
        "The built-in shader for it is \"Image/Blur\".")
        .Stored("BlurRadius", &SimpleBlurEffect::BlurRadius)
        .Stored("downSample", &SimpleBlurEffect::downSample)
        .Doc("How often the image is halved first.")
        .Stored("iteration", &SimpleBlurEffect::iteration)
        .Stored("destinations", &SimpleBlurEffect::destinations);

}  // namespace
}  // namespace skiff
