/*
 * Connects a component to the Lifecycle, which calls its hooks, and to the Scheduler, which runs
 * its routines and delayed calls. The flags and list places kept in the component decide whether
 * those two need to be asked at all.
 */
#include "engine/scene/component.h"

#include "engine/base/slot.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scheduler.h"

namespace skiff {

Transform& Component::transform() const { return object_->transform(); }

const std::string& Component::name() const { return object_->name(); }

void Component::SetName(std::string name) { object_->SetName(std::move(name)); }

void Component::SetEnabled(bool enabled) {
  if (std::exchange(enabled_, enabled) != enabled && object_) Lifecycle::Refresh(*this);
}

RoutineId Component::StartRoutine(Routine routine) {
  if (dying() || !object_->active()) {
    Log::Warning("A routine cannot start on the inactive object " + object_->Path());
    return {};
  }
  // Set before Start, which runs the routine up to its first wait: if that deactivates the object,
  // StopRoutines must already see the flag.
  has_scheduled_ = true;
  return Slot<Scheduler>().Start(*this, std::move(routine));
}

void Component::StopRoutines() {
  if (std::exchange(has_scheduled_, false)) Slot<Scheduler>().StopAllOf(*this);
}

void Component::CallLater(std::string method, float delay) {
  Slot<Scheduler>().CallLater(*this, std::move(method), delay);
}

void Component::CancelCalls(std::string_view method) {
  Slot<Scheduler>().CancelCalls(*this, method);
}

bool Component::HasPendingCall(std::string_view method) const {
  return Slot<Scheduler>().HasPendingCall(*this, method);
}

void Component::DropHook(FrameHook hook) {
  Slot<Lifecycle>().Unlist(*this, hook);
  // Unlist leaves kNotListed, which List would fill again. Writing kNeverListed after it keeps
  // this hook off the list for good.
  places_[hook] = kNeverListed;
}

void Component::Dismantle() {
  if (object_) Lifecycle::Destroy(*this);
}

}  // namespace skiff
