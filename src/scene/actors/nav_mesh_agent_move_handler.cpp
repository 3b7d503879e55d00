/*
 * Follows one move of a navigation agent from order to arrival, a step each frame. SetDestination
 * starts the move, OnFrame reports it, and losing the path is what counts as arrival.
 */
#include "scene/actors/nav_mesh_agent_move_handler.h"

#include <stdexcept>
#include <utility>

#include "engine/base/notify.h"
#include "engine/game_time.h"
#include "engine/scene/scene_object.h"

namespace skiff {

void NavMeshAgentMoveHandler::OnWake() { navMeshAgent = object().GetComponent<NavMeshAgent>(); }

void NavMeshAgentMoveHandler::SetDestination(Vector3 target) {
  if (!navMeshAgent) throw std::runtime_error("\"" + name() + "\" has no NavMeshAgent");
  if (!moving) {
    moving = waitAFrame = true;
    ordered_in_ = Time::Frame();
  }
  navMeshAgent->SetDestination(target);
}

void NavMeshAgentMoveHandler::StopMove() {
  if (navMeshAgent) navMeshAgent->ResetPath();
  moving = waitAFrame = false;
}

void NavMeshAgentMoveHandler::OnFrame() {
  NavMeshAgent* agent = navMeshAgent;
  if (!moving || !agent || !agent->is_on_nav_mesh()) return;
  if (waitAFrame) {
    // Ordered in frame 10, a move calls onStart in frame 11 and onUpdate from frame 12 on.
    if (Time::Frame() == ordered_in_) return;
    waitAFrame = false;
    return Notify(onStart);
  }

  // Settled first, so that what a callback orders or stops holds.
  bool has_path = moving = agent->has_path();
  Notify(onUpdate);
  // The callback may have destroyed this component, after which no member may be touched.
  if (!alive()) return;
  if (!has_path) return Notify(onFinish);

  // The agent stands still close to its goal: dropping the path makes the next frame report
  // onFinish.
  if (agent->alive() && agent->velocity() == Vector3(0) &&
      glm::distance(transform().position(), agent->path_end()) < agent->stopping_distance) {
    agent->ResetPath();
  }
}

}  // namespace skiff
