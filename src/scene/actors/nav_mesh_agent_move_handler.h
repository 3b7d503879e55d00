// Moves the navigation agent of its object, and tells the scripts how that goes: `onStart` in the
// frame after a move is ordered, `onUpdate` in each one after that, and `onFinish` on arrival.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/navigation/nav_mesh_agent.h"

namespace skiff {

class NavMeshAgentMoveHandler final : public Component {
 public:
  // During a move, this only changes where it ends. Throws when the object has no agent.
  void SetDestination(Vector3 target);
  // Without `onFinish`.
  void StopMove();

  // The nearest point of area 0 within `distance`.
  static std::optional<NavMeshHit> SimplePoint(Vector3 sourcePoint, float distance) {
    return NavMeshSurface::SamplePosition(sourcePoint, distance, 1);
  }

  Ref<NavMeshAgent> navMeshAgent;
  bool moving = false;
  bool waitAFrame = false;
  std::function<void()> onStart, onUpdate, onFinish;

 private:
  void OnWake() override;
  void OnFrame() override;

  // The frame in which the move was ordered: the scripts' update may run before or after this
  // component's, so waiting for the flag alone could start the move in that same frame.
  int64_t ordered_in_ = 0;
};

}  // namespace skiff
