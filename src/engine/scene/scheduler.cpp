/*
 * Steps routines and makes delayed calls. Start runs a routine at once up to its first wait, and
 * each Resume then runs those whose event has come. Run always resumes the innermost routine of a
 * chain, handing control and failures outwards as routines finish. Ended tasks and cancelled calls
 * stay in their lists until a later sweep, so that indexes hold while component code runs.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/base/slot.h"
#include "engine/game_time.h"
#include "engine/scene/lifecycle.h"

namespace skiff {

bool RoutineId::running() const { return number_ && Slot<Scheduler>().IsRunning(number_); }

void RoutineId::Stop() const {
  if (number_) Slot<Scheduler>().Stop(number_);
}

bool Scheduler::Task::IsDue(Wait::For event) const {
  if (ended || executing) return false;
  if (event != Wait::For::Frame) return waits_for == event;
  // A wait begun in frame 10 is not due before frame 11, even for Seconds(0), so a routine cannot
  // run twice in one frame's pass.
  if (Time::Frame() == since_frame) return false;
  return waits_for == Wait::For::Frame ||
         (waits_for == Wait::For::ScaledTime && Time::Now() >= until) ||
         (waits_for == Wait::For::UnscaledTime && Time::UnscaledNow() >= until);
}

RoutineId Scheduler::Start(Component& owner, Routine routine) {
  // Read first, since moving the routine empties it.
  Routine::Frame frame = routine.frame_;
  uint64_t number = ++last_number_;
  tasks_.push_back(std::make_unique<Task>(Task{number, &owner, std::move(routine), frame}));
  Run(*tasks_.back());
  return RoutineId(number);
}

// Numbers rise and removal keeps the order, so a binary search works.
Scheduler::Task* Scheduler::Find(uint64_t number) const {
  auto found = std::partition_point(tasks_.begin(), tasks_.end(),
                                    [&](const auto& task) { return task->number < number; });
  return found != tasks_.end() && (*found)->number == number ? found->get() : nullptr;
}

bool Scheduler::IsRunning(uint64_t number) const {
  Task* task = Find(number);
  return task && !task->ended;
}

void Scheduler::Stop(uint64_t number) {
  if (Task* task = Find(number)) End(*task);
}

void Scheduler::StopAllOf(const Component& owner) {
  // Goes by index with a live bound: ending a routine destroys its locals, and a destructor may
  // start another one.
  for (size_t i = 0; i < tasks_.size(); ++i) {
    if (tasks_[i]->owner == &owner) End(*tasks_[i]);
  }
}

void Scheduler::Resume(Wait::For event) {
  // A task that is executing is still in use by Run further up the stack, so it stays.
  std::erase_if(tasks_, [](const auto& task) { return task->ended && !task->executing; });
  // Routines started during the pass have already run to their first wait and are left for the
  // next one.
  for (size_t i = 0, count = tasks_.size(); i < count; ++i) {
    if (tasks_[i]->IsDue(event)) Run(*tasks_[i]);
  }
}

void Scheduler::Run(Task& task) {
  task.executing = true;
  while (!task.ended) {
    Routine::Frame frame = task.innermost;
    frame.resume();
    Routine::promise_type& promise = frame.promise();

    if (frame.done() && promise.outer) {
      // The outer routine rethrows this from its co_await when the loop resumes it.
      promise.outer.promise().failure = std::exchange(promise.failure, nullptr);
      task.innermost = promise.outer;
    } else if (frame.done()) {
      task.ended = true;
      // No routine awaits the outermost one, so its failure ends here.
      if (promise.failure) Guarded([&] { std::rethrow_exception(promise.failure); });
    } else if (Routine::Frame inner = std::exchange(promise.inner, nullptr)) {
      inner.promise().outer = frame;
      // An inner routine that had already finished is not resumed; the loop goes straight back to
      // the outer one.
      if (!inner.done()) task.innermost = inner;
    } else {
      task.waits_for = promise.wait.event;
      task.since_frame = Time::Frame();
      bool scaled = task.waits_for == Wait::For::ScaledTime;
      // Seconds(2) at time 12.5 gives 14.5. Waits without a time ignore the value.
      task.until = (scaled ? Time::Now() : Time::UnscaledNow()) + promise.wait.seconds;
      break;
    }
  }
  task.executing = false;
  // Covers a routine that stopped itself: End could not destroy it while it was executing, and now
  // can.
  if (task.ended) End(task);
}

void Scheduler::End(Task& task) {
  task.ended = true;
  // A routine that is on the stack is destroyed when it has left it.
  if (!task.executing) Routine destroyed = std::move(task.routine);
}

void Scheduler::CallLater(Component& target, std::string method, float delay) {
  calls_.push_back({&target, std::move(method), Time::Now() + delay});
}

void Scheduler::CancelCalls(const Component& target, std::string_view method) {
  for (DelayedCall& call : calls_) {
    // Just cleared, not erased, because MakeDueCalls may be going through the list. An empty name
    // matches every method.
    if (call.Matches(target, method)) call.target = nullptr;
  }
}

bool Scheduler::HasPendingCall(const Component& target, std::string_view method) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const DelayedCall& call) { return call.Matches(target, method); });
}

void Scheduler::MakeDueCalls() {
  // Calls queued by these calls wait for the next pass, even with no delay.
  for (size_t i = 0, count = calls_.size(); i < count; ++i) {
    if (!calls_[i].target || Time::Now() < calls_[i].due) continue;
    // Target and method leave the entry before delivery, as the method may queue itself again and
    // make the list reallocate.
    Component& target = *std::exchange(calls_[i].target, nullptr);
    std::string method = std::move(calls_[i].method);
    if (!Lifecycle::Deliver(target, method, {})) {
      Log::Error(target.Class().name + " has no method " + method + " to call");
    }
  }
  std::erase_if(calls_, [](const DelayedCall& call) { return !call.target; });
}

}  // namespace skiff
