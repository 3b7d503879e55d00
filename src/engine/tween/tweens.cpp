/*
 * Keeps the started tweens in one list, which the engine's `animate` event steps. A step adds the
 * time passed to each running tween, hands its callback the eased fraction, and then erases those
 * that have ended or lost their target. The functions outside the list find tweens by number or
 * target and at most mark them as ended. Erasing is left to the step, so a callback may kill its
 * own tween while that is still in use.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <deque>

#include "engine/engine.h"
#include "engine/game_time.h"
#include "engine/scene/transform.h"

namespace skiff {
namespace {

struct Tween {
  bool running() const { return !ended && Resolve(target); }

  void Advance(float delta) {
    elapsed += delta;
    float moving = elapsed - options.delay;
    // With a delay of 1 and 2 seconds to run, an elapsed 2 gives 1 / 2 = 0.5. A tween of 0 seconds
    // never divides: it goes straight to 1.
    if (moving >= 0) Show(moving < seconds ? moving / seconds : 1);
  }

  void Show(float fraction) {
    // This comes before the callback, so a callback that completes its own tween at the end finds
    // it no longer running, and does not call itself again.
    if (fraction >= 1) ended = true;
    if (!Guarded([&] { apply(Eased(options.ease, fraction)); })) ended = true;
  }

  uint64_t number;
  Handle target;
  float seconds;
  std::function<void(float)> apply;
  TweenOptions options;
  float elapsed = 0;
  bool ended = false;
};

// Callbacks start and kill tweens, so the list only grows at its end, where a deque moves nothing,
// and ended ones go when the step is over.
class TweenList {
 public:
  TweenList() : stepping_(Events().animate.Subscribe([this] { Step(); })) {}

  TweenId Add(Object& target, float seconds, std::function<void(float)> apply,
              TweenOptions options) {
    // Numbers begin at 1, so the 0 of a default `TweenId` matches nothing. They only grow, which
    // keeps the list sorted for the search in `FindRunning`.
    tweens_.push_back({++last_number_, target.handle(), seconds, std::move(apply), options});
    return TweenId(last_number_);
  }

  Tween* FindRunning(uint64_t number) {
    auto found = std::partition_point(tweens_.begin(), tweens_.end(),
                                      [&](const Tween& tween) { return tween.number < number; });
    return found != tweens_.end() && found->number == number && found->running() ? &*found
                                                                                 : nullptr;
  }

  template <class Visit>
  void ForEachRunning(Visit visit) {
    // The count is taken once, so tweens that a callback starts wait for the next step. An index
    // is used because growing a deque invalidates its iterators, though not references to its
    // elements.
    for (size_t i = 0, count = tweens_.size(); i < count; ++i) {
      if (tweens_[i].running()) visit(tweens_[i]);
    }
  }

 private:
  void Step() {
    ForEachRunning([](Tween& tween) {
      tween.Advance(tween.options.unscaled ? Time::UnscaledDelta() : Time::Delta());
    });
    std::erase_if(tweens_, [](const Tween& tween) { return !tween.running(); });
  }

  std::deque<Tween> tweens_;
  uint64_t last_number_ = 0;
  Subscription stepping_;
};

TweenList& List() { return Slot<TweenList>(); }

}  // namespace

bool TweenId::running() const { return List().FindRunning(number_) != nullptr; }

void TweenId::Kill() const {
  if (Tween* tween = List().FindRunning(number_)) tween->ended = true;
}

void TweenId::Complete() const {
  // This works during the delay too: a tween from `To` then reads its starting value just before
  // it sets the end.
  if (Tween* tween = List().FindRunning(number_)) tween->Show(1);
}

TweenId Tweens::Start(Object& target, float seconds, std::function<void(float)> apply,
                      TweenOptions options) {
  return List().Add(target, seconds, std::move(apply), options);
}

TweenId Tweens::MoveLocalY(Transform& transform, float y, float seconds, TweenOptions options) {
  auto get = [&transform] { return transform.local_position().y; };
  // Holding the transform by reference relies on it being the target as well, since callbacks run
  // only while the target resolves. X and z are read afresh each time, so other code can move them
  // meanwhile.
  auto set = [&transform](float height) {
    Vector3 position = transform.local_position();
    transform.SetLocalPosition({position.x, height, position.z});
  };
  return To(transform, get, y, seconds, set, options);
}

void Tweens::Kill(const Object& target) {
  List().ForEachRunning([&](Tween& tween) {
    if (tween.target == target.handle()) tween.ended = true;
  });
}

void Tweens::Complete(const Object& target) {
  List().ForEachRunning([&](Tween& tween) {
    if (tween.target == target.handle()) tween.Show(1);
  });
}

}  // namespace skiff
