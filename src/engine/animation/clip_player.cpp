/*
 * Advances a clip's time each frame while enabled and poses the transforms its tracks name.
 * Subclasses choose the clip and whether it loops; this class keeps the time and the found
 * targets.
 */
#include "engine/animation/clip_player.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/game_time.h"
#include "engine/scene/transform.h"

namespace skiff {

void ClipPlayer::PlayFrom(float time) {
  time_ = time;
  playing_ = true;
}

void ClipPlayer::OnEnable() {
  animating_ = Events().animate.Subscribe([this] { Advance(); });
}

void ClipPlayer::OnDisable() {
  animating_ = {};
  Halt();
}

void ClipPlayer::Advance() {
  const AnimationClip* clip = playing_ ? CurrentClip() : nullptr;
  if (!clip) return;

  double time = time_ + double(Time::Delta()) * speed;
  double length = clip->length();
  if (!Loops(*clip)) {
    // Played backwards, a clip ends at 0. This frame still poses below, so the end pose is shown.
    playing_ = speed < 0 ? time > 0 : time < length;
  } else if (length > 0) {
    time = std::fmod(time, length);
    // fmod keeps the sign: with a length of 2, 2.5 becomes 0.5, but -0.5 stays and needs the
    // length added to give 1.5.
    if (time < 0) time += length;
  }
  time_ = float(glm::clamp(time, 0.0, length));
  Pose(*clip);
}

void ClipPlayer::Pose(const AnimationClip& clip) {
  // Targets match tracks by index, so another clip needs a fresh list.
  if (posed_clip_ != clip.handle()) {
    posed_clip_ = clip.handle();
    targets_.assign(clip.tracks().size(), nullptr);
  }
  for (size_t i = 0; i < targets_.size(); ++i) {
    const AnimationTrack& track = clip.tracks()[i];
    // A part of the model may be attached, or replaced, while the clip plays.
    if (!targets_[i]) targets_[i] = transform().Find(track.path);
    if (targets_[i]) track.Apply(*targets_[i], time_);
  }
}

}  // namespace skiff
