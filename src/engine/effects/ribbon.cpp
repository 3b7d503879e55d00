/*
 * Records where the object has been, at most one point for each late frame, and draws a quad
 * between neighbouring points that are joined. `Across`, from the derived class, gives the
 * direction of the band's width.
 */
#include "engine/effects/ribbon.h"

#include "engine/game_time.h"
#include "engine/scene/transform.h"

namespace skiff {

void Ribbon::OnDisable() {
  Clear();
  Renderer::OnDisable();
}

void Ribbon::OnLateFrame() {
  for (Point& point : points_) point.age += Time::Delta();
  std::erase_if(points_, [&](const Point& point) { return point.age >= lifetime; });
  if (emitting && lifetime > 0) Extend();
  was_emitting_ = emitting;
}

// The newest point stays with the object until it is far enough from the one before.
void Ribbon::Extend() {
  Point here{transform().position(), transform().up(), 0, was_emitting_};
  // The newest point is replaced until it lies beyond `min_point_distance`: with 0.1 and points at
  // 0 and 0.06, a move to 0.12 drops the one at 0.06. The first point after a gap replaces none,
  // so the older stretch keeps its end.
  if (here.joined && !points_.empty()) {
    size_t newest = points_.size() - 1;
    if (Joined(newest) && glm::distance(points_[newest].position, points_[newest - 1].position) <=
                              min_point_distance) {
      points_.pop_back();
    }
  }
  if (points_.size() == kMostPoints) points_.erase(points_.begin());
  points_.push_back(here);
}

void Ribbon::AddQuads(MeshData& mesh, Quaternion view) {
  auto add_edge = [&](size_t index, float first_side) {
    const Point& point = points_[index];
    // Taken across both joined neighbours, so the two quads that meet at a point share the same
    // edge.
    Vector3 along = points_[Joined(index + 1) ? index + 1 : index].position -
                    points_[Joined(index) ? index - 1 : index].position;
    float life = lifetime > point.age ? point.age / lifetime : 1;
    Vector3 width = Across(point, along, view) * Lerp(start_width, end_width, life);
    // The second edge runs the other way, so that the four corners go around the quad.
    for (float side : {first_side, 1 - first_side}) {
      mesh.positions.push_back(point.position + width * (side - 0.5f));
      mesh.uvs.emplace_back(life, side);
      mesh.colors.push_back(Lerp(start_color, end_color, life));
    }
  };
  for (size_t i = 1; i < points_.size(); ++i) {
    if (!Joined(i)) continue;
    add_edge(i - 1, 0);
    add_edge(i, 1);
  }
}

}  // namespace skiff
