// A publish-and-subscribe bus for the framework's own code. An event is known by its name together
// with its argument types:
//
//   const GameEvents::Event<int> kLevelUp{"LevelUp"};
//   GameEventCenter::AddListener(kLevelUp, {this, &Badge::OnLevelUp});
//   GameEventCenter::SendEvent(kLevelUp, 7);
//
// Listeners are called in the order in which they were added, as they stood when the event was
// sent; one that throws is logged and the rest go on. Main thread only.
#pragma once

#include <map>
#include <string>

#include "core/events/delegate.h"
#include "engine/base/log.h"
#include "engine/base/slot.h"

namespace skiff {

namespace GameEvents {

template <class... Args>
struct Event {
  using Listener = Delegate<const Args&...>;

  std::string_view eventName;
};

}  // namespace GameEvents

namespace GameEvent {

// Carries the page's message.
inline constexpr GameEvents::Event<std::string> BuiltInWebView_OnReceivedMessage{
    "BuiltInWebView_OnReceivedMessage"};

}  // namespace GameEvent

// Known to the centre for as long as it lives.
class IGameEventAgent {
 public:
  virtual void RemoveListener(const void* listener) = 0;

 protected:
  IGameEventAgent();
  virtual ~IGameEventAgent();
};

// The listeners of all the events that have these argument types.
template <class... Args>
class GameEventAgent final : public IGameEventAgent {
 public:
  static GameEventAgent& Instance() { return Slot<GameEventAgent>(); }

  DelegateList<const Args&...>& ListenersOf(std::string_view name) {
    auto found = events_.find(name);
    return found != events_.end() ? found->second : events_[std::string(name)];
  }

  void RemoveListener(const void* listener) override {
    for (auto& [name, listeners] : events_) listeners.RemoveTarget(listener);
  }

 private:
  std::map<std::string, DelegateList<const Args&...>, std::less<>> events_;
};

namespace GameEventCenter {

using GameEvents::Event;

template <class... Args>
auto& ListenersOf(Event<Args...> event) {
  return GameEventAgent<Args...>::Instance().ListenersOf(event.eventName);
}

// One that is there already moves to the end.
template <class... Args>
void AddListener(Event<Args...> event, const typename Event<Args...>::Listener& action) {
  ListenersOf(event).Add(action);
}

template <class... Args>
void RemoveListener(Event<Args...> event, const typename Event<Args...>::Listener& action) {
  ListenersOf(event).Remove(action);
}

// Every listener of the event.
template <class... Args>
void RemoveListener(Event<Args...> event) {
  ListenersOf(event) = {};
}

// Every method of that object, from every event.
void RemoveListener(const void* listener);

// For events without arguments.
void AddListener(std::string_view eventName, const Delegate<>& action);
void RemoveListener(std::string_view eventName, const Delegate<>& action);

template <class... Args>
bool CheckHaveListen(Event<Args...> event) {
  return !ListenersOf(event).empty();
}

template <class... Args>
void SendEvent(Event<Args...> event, const std::type_identity_t<Args>&... arguments) {
  ListenersOf(event).ForEach([&](const auto& action) { Guarded([&] { action(arguments...); }); });
}

}  // namespace GameEventCenter

}  // namespace skiff
