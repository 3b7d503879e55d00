/*
 * Moves a progress value on each frame and blends the alpha of the object's UIRect between two
 * ends by it. Begin sets up a single fade and starts it; OnFrame first waits out the delay, then
 * Advance steps the progress and Show applies it.
 */
#include "toolkit/controls/tween_alpha.h"

#include <algorithm>

#include "engine/game_time.h"
#include "toolkit/widgets/ui_rect.h"

namespace skiff {

TweenAlpha& TweenAlpha::Begin(SceneObject& object, float duration, float alpha) {
  const UIRect* rect = object.GetComponent<UIRect>();
  TweenAlpha& tween = object.GetOrAddComponent<TweenAlpha>();
  tween.from = rect ? rect->alpha() : alpha;
  tween.to = alpha;
  tween.duration = duration;
  tween.delay = 0;
  tween.style = Style::Once;
  tween.onFinished.Clear();
  tween.ResetToBeginning();
  tween.Play(true);
  // Without a duration Advance takes a full step, so the fade ends within this call.
  if (duration <= 0) tween.Advance(0);
  return tween;
}

void TweenAlpha::Play(bool forward) {
  forward_ = forward;
  SetEnabled(true);
}

void TweenAlpha::ResetToBeginning() {
  waited_ = progress_ = 0;
  Show();
}

void TweenAlpha::OnFrame() {
  if (waited_ >= delay) return Advance(Time::UnscaledDelta());
  waited_ += Time::UnscaledDelta();
  Show();
}

void TweenAlpha::Advance(float seconds) {
  float step = duration > 0 ? std::min(seconds / duration, 1.0f) : 1;
  progress_ += forward_ ? step : -step;
  // The modulo also wraps backwards: a loop at 0.1 that steps back 0.3 goes on at 0.8.
  progress_ = style == Style::Once ? std::clamp(progress_, 0.0f, 1.0f)
                                   : glm::mod(progress_, style == Style::Loop ? 1.0f : 2.0f);
  Show();
  if (style != Style::Once || progress_ != (forward_ ? 1.0f : 0.0f)) return;
  // Disabled first, so that a callback can call Play and the tween stays enabled.
  SetEnabled(false);
  onFinished();
}

void TweenAlpha::Show() {
  UIRect* rect = object().GetComponent<UIRect>();
  // For there and back, a progress of 1.5 is halfway home: 0.5.
  float fraction = progress_ > 1 ? 2 - progress_ : progress_;
  if (rect) rect->SetAlpha(from * (1 - fraction) + to * fraction);
}

}  // namespace skiff
