// Moves values over time. A tween belongs to a target object and ends quietly with it. Tweens are
// stepped in the order of their start, after the frame hooks and routines; one whose callback
// throws is logged and killed. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/scene/object.h"
#include "engine/tween/ease.h"

namespace skiff {

class Transform;

struct TweenOptions {
  Ease ease = Ease::Default;
  float delay = 0;
  bool unscaled = false;  // runs on unscaled time
};

// Names a started tween. A default one names none.
class TweenId {
 public:
  TweenId() = default;
  explicit TweenId(uint64_t number) : number_(number) {}

  bool running() const;
  // Leaves the value where it is.
  void Kill() const;
  // Sets the end value now, and kills the tween.
  void Complete() const;

 private:
  uint64_t number_ = 0;
};

namespace Tweens {

// Once the delay is over, calls `apply` every frame with the eased fraction, and last with 1.
TweenId Start(Object& target, float seconds, std::function<void(float)> apply,
              TweenOptions options = {});

// Hands `set` a number or a vector on its way to `to`, from what `get` gives when the delay is
// over.
template <class T, class Get, class Set>
TweenId To(Object& target, Get get, T to, float seconds, Set set, TweenOptions options = {}) {
  auto apply = [=, from = std::optional<T>()](float fraction) mutable {
    if (!from) from = get();
    set(fraction == 1 ? to : *from + (to - *from) * fraction);
  };
  return Start(target, seconds, std::move(apply), options);
}

template <class T, class Set>
TweenId FromTo(Object& target, T from, T to, float seconds, Set set, TweenOptions options = {}) {
  auto get = [from] { return from; };
  return To(target, get, to, seconds, std::move(set), options);
}

TweenId MoveLocalY(Transform& transform, float y, float seconds, TweenOptions options = {});

// These act on every tween of `target`.
void Kill(const Object& target);
void Complete(const Object& target);

}  // namespace Tweens

}  // namespace skiff
