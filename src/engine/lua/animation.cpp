#include "engine/animation/animation.h"

#include "engine/animation/animator.h"
#include "engine/reflect/describe.h"

namespace skiff {
namespace {

std::vector<AnimationClip*> ClipsOf(const AnimatorController& controller) {
  std::vector<AnimationClip*> clips;
  for (size_t state = 0; state < controller.states().size(); ++state) {
    if (AnimationClip* clip = controller.ClipOf(state)) clips.push_back(clip);
  }
  return clips;
}

const auto kWrapMode = DescribeEnum<WrapMode>(
    "WrapMode", "What happens at a clip's end. By default the clip decides, and plays once.",
    {{"Default", WrapMode::Default}, {"Once", WrapMode::Once}, {"Loop", WrapMode::Loop}});

const auto kAnimationClip =
    Describe<AnimationClip, Object>("AnimationClip", "A movement of transforms: an \".anim\" file.")
        .Property("length", &AnimationClip::length)
        .Property("wrapMode", &AnimationClip::wrap_mode);

const auto kAnimatorController =
    Describe<AnimatorController, Object>("AnimatorController",
                                         "The states of an animator: a \".controller\" file.")
        // Stored, so that a clip which only an override refers to does not count as unused.
        .Stored("clips", &ClipsOf)
        .Doc("What its states play.");

const auto kAnimatorOverrideController = Describe<AnimatorOverrideController, AnimatorController>(
    "AnimatorOverrideController",
    "A controller whose clips an AnimationClipCtrl can swap: an \".overridecontroller\" file.");

const auto kClipPlayer =
    Describe<ClipPlayer, Component>("ClipPlayer", "Plays a clip on the transforms of its object.")
        .Stored("speed", &ClipPlayer::speed)
        .Property("isPlaying", &ClipPlayer::is_playing)
        .Property("time", &ClipPlayer::time)
        .Doc("Seconds into the clip.");

const auto kAnimation = Describe<Animation, ClipPlayer>("Animation", "Plays one clip.")
                            .Stored("clip", &Animation::clip)
                            .Stored("wrapMode", &Animation::wrap_mode)
                            .Stored("playOnEnable", &Animation::play_on_enable)
                            .Method("Play()", &Animation::Play)
                            .Doc("From the start.")
                            .Method("Stop()", &Animation::Stop);

const auto kAnimator =
    Describe<Animator, ClipPlayer>("Animator", "Plays the states of a controller, one at a time.")
        .Stored("controller", &Animator::controller, &Animator::SetController)
        .Doc("Setting it starts over in its first state.")
        .Property("state", &Animator::state)
        .Property("clip", &Animator::CurrentClip)
        .Method("Play(state, fraction)",
                [](Animator& animator, std::string_view state, std::optional<float> fraction) {
                  return animator.Play(state, fraction.value_or(0));
                })
        .Doc("From the start of its clip, or `fraction` of the way. False without such a state.");

}  // namespace
}  // namespace skiff
