/*
 * Moves an object along a path from the navigation mesh, a step each frame. SetDestination stores
 * the corners in reverse, so the next one is at the back and the goal at the front. Walk checks
 * the footing, takes corners off the back through Advance, sets the object on the ground and turns
 * it. The position left after each step is remembered, and a difference in the next frame leads to
 * a new path.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/engine.h"
#include "engine/game_time.h"
#include "engine/scene/transform.h"

namespace skiff {

std::optional<NavMeshHit> NavMeshAgent::Footing() const {
  if (!active()) return std::nullopt;
  return NavMeshSurface::SamplePosition(transform().position(), kReach, NavMeshSurface::kAllAreas);
}

bool NavMeshAgent::SetDestination(Vector3 target) {
  corners_.clear();
  if (auto footing = Footing()) {
    // The mesh is not null here, because SamplePosition reports only surfaces that have one.
    corners_ = footing->surface->mesh()->FindPath(footing->position, target);
    std::reverse(corners_.begin(), corners_.end());
    left_at_ = transform().position();
  }
  return has_path();
}

void NavMeshAgent::ResetPath() {
  corners_.clear();
  velocity_ = Vector3(0);
}

Vector3 NavMeshAgent::path_end() const {
  return has_path() ? corners_.front() : transform().position();
}

float NavMeshAgent::remaining_distance() const {
  if (!has_path()) return 0;
  float distance = glm::distance(transform().position(), corners_.back());
  // The sum runs from the goal back to the next corner. Standing at 0 with corners at 4 and then
  // 10, it is 4 + 6 = 10.
  for (size_t i = 1; i < corners_.size(); ++i) {
    distance += glm::distance(corners_[i - 1], corners_[i]);
  }
  return distance;
}

void NavMeshAgent::OnEnable() {
  each_frame_ = Events().animate.Subscribe([this] { Walk(Time::Delta()); });
}

void NavMeshAgent::OnDisable() {
  each_frame_ = {};
  ResetPath();
}

void NavMeshAgent::Walk(float seconds) {
  velocity_ = Vector3(0);
  // With time stopped or no speed the path is kept, and walking goes on later.
  if (!has_path() || seconds <= 0 || speed <= 0) return;
  // The goal is passed by value, so it outlives the clearing of the corners in SetDestination.
  if (transform().position() != left_at_) SetDestination(path_end());
  std::optional<NavMeshHit> footing = Footing();
  if (!footing) return ResetPath();
  // Halts with the path kept and the velocity at zero, so it walks on if the stopping distance is
  // lowered.
  if (remaining_distance() < stopping_distance) return;

  Vector3 from = footing->position;
  Vector3 to = Advance(from, speed * seconds);
  // The ground may rise and fall between two corners.
  if (auto ground = footing->surface->mesh()->Nearest(to, kReach + glm::distance(from, to))) {
    to.y = ground->y;
  }
  transform().SetPosition(to);
  // Read back instead of copied from the target, so that rounding in SetPosition does not look
  // like a move by something else.
  left_at_ = transform().position();
  velocity_ = (to - from) / seconds;
  // A negative limit would give clamp a lower bound above its upper one, which is undefined, so it
  // is raised to 0.
  TurnTowards(to - from, std::max(angular_speed, 0.0f) * seconds);
}

// Distances are taken as on a map, and the height stays that of the last corner passed.
Vector3 NavMeshAgent::Advance(Vector3 from, float distance) {
  // With corners at 1 and 3 on a line, a step of 2.5 from 0 uses up 1 and drops that corner, then
  // goes 1.5 of the next 2 and ends at 2.5. The division is reached only when the length is
  // greater than the distance left, so it is never by zero. When the corners run out, the last one
  // is returned and the path is over.
  for (; has_path(); corners_.pop_back()) {
    Vector3 leg = (corners_.back() - from) * Vector3(1, 0, 1);
    float length = glm::length(leg);
    if (length > distance) return from + leg * (distance / length);
    distance -= length;
    from = corners_.back();
  }
  return from;
}

void NavMeshAgent::TurnTowards(Vector3 direction, float most_degrees) {
  if (direction.x == 0 && direction.z == 0) return;
  float heading = transform().euler_angles().y;
  // The remainder picks the shorter way round: from 350 to 10 degrees the difference of -340
  // becomes 20. A heading of 0 looks along z.
  float turn = std::remainder(glm::degrees(std::atan2(direction.x, direction.z)) - heading, 360.0f);
  transform().SetEulerAngles({0, heading + std::clamp(turn, -most_degrees, most_degrees), 0});
}

}  // namespace skiff
