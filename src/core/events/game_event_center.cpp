/*
 * Keeps one list of agents, which each agent joins when constructed and leaves when destroyed, so
 * that an object's listeners can be removed from events of every signature without naming their
 * argument types.
 */
#include "core/events/game_event_center.h"

namespace skiff {
namespace {

// Made before the first agent is, so it outlives them all.
std::vector<IGameEventAgent*>& Agents() { return Slot<std::vector<IGameEventAgent*>>(); }

}  // namespace

IGameEventAgent::IGameEventAgent() { Agents().push_back(this); }

IGameEventAgent::~IGameEventAgent() { std::erase(Agents(), this); }

void GameEventCenter::RemoveListener(const void* listener) {
  for (IGameEventAgent* agent : Agents()) agent->RemoveListener(listener);
}

void GameEventCenter::AddListener(std::string_view eventName, const Delegate<>& action) {
  // Wrapping the name in an Event picks the template overload; the bare name would call this
  // function again without end.
  AddListener(Event<>{eventName}, action);
}

void GameEventCenter::RemoveListener(std::string_view eventName, const Delegate<>& action) {
  RemoveListener(Event<>{eventName}, action);
}

}  // namespace skiff
