// Walks its object along the shortest way over a `NavMeshSurface`, at an even speed in scaled time,
// and turns it to face where it goes. Agents pass through each other.
#pragma once

#include "engine/base/signal.h"
#include "engine/navigation/nav_mesh_surface.h"

namespace skiff {

class NavMeshAgent final : public Component {
 public:
  // An object that is farther than this from any mesh is on none.
  static constexpr float kReach = 1;

  bool is_on_nav_mesh() const { return Footing().has_value(); }

  // Heads for the nearest point that it can get to. False, and no path, while it is on no mesh.
  bool SetDestination(Vector3 target);
  void ResetPath();

  // Reaching the end drops the path; halting within the stopping distance does not.
  bool has_path() const { return !corners_.empty(); }
  // Where it stands, when it has no path.
  Vector3 path_end() const;
  float remaining_distance() const;
  // Over the last frame.
  Vector3 velocity() const { return velocity_; }

  float speed = 3.5f;
  float angular_speed = 720;  // a second
  float stopping_distance = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::optional<NavMeshHit> Footing() const;
  void Walk(float seconds);
  Vector3 Advance(Vector3 from, float distance);
  void TurnTowards(Vector3 direction, float most_degrees);

  std::vector<Vector3> corners_;  // those still ahead, the next one last
  Vector3 velocity_{0};
  Vector3 left_at_{0};  // to tell when something else has moved the object
  Subscription each_frame_;
};

}  // namespace skiff
