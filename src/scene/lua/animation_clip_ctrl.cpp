/*
 * Offers scripts a clip swap in two steps: AddAnimOverrides only notes a change, and
 * ApplyOverrides hands over what has been noted. A script can therefore note several clips and
 * apply them together, but must not leave out the second call.
 */
#include "scene/actors/animation_clip_ctrl.h"

#include "engine/reflect/describe.h"

namespace skiff {
namespace {

const auto kAnimationClipCtrl =
    Describe<AnimationClipCtrl, Component>(
        "AnimationClipCtrl", "Swaps clips in the override controller of its object's animator.")
        .Method("AddAnimOverrides(name, clip)", &AnimationClipCtrl::AddAnimOverrides)
        .Doc("Notes `clip` in place of the base clip of that name; nil brings the base clip back.")
        .Method("ApplyOverrides()", &AnimationClipCtrl::ApplyOverrides)
        .Doc("Hands what was noted to the controller, and so to every animator that uses it.")
        .Method("CheckAnimDone()", &AnimationClipCtrl::CheckAnimDone)
        .Doc("Does nothing.");

}  // namespace
}  // namespace skiff
