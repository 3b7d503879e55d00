// The base of trails: a band along the way that its object has come, which fades on scaled time.
// The texture's x runs from the newest end to the oldest.
#pragma once

#include <vector>

#include "engine/effects/effect_renderer.h"

namespace skiff {

class Ribbon : public EffectRenderer {
 public:
  void Clear() { points_.clear(); }
  int point_count() const { return int(points_.size()); }

  // While it is off nothing is added, which leaves a gap.
  bool emitting = true;
  float lifetime = 1;
  float min_point_distance = 0.1f;

  // Where the band is new, and where it is about to vanish. The widths are in world units.
  float start_width = 1;
  float end_width = 1;
  Color start_color;
  Color end_color;

 protected:
  struct Point {
    Vector3 position;
    Vector3 up;  // the object's, as it passed
    float age;
    bool joined;  // to the point before
  };

  // The direction of the band's width at `point`, where it runs `along`.
  virtual Vector3 Across(const Point& point, Vector3 along, Quaternion view) const = 0;

  void OnDisable() override;

 private:
  static constexpr size_t kMostPoints = 1024;

  void OnLateFrame() override;
  void AddQuads(MeshData& mesh, Quaternion view) override;
  size_t QuadCapacity() const override { return points_.capacity(); }

  void Extend();
  bool Joined(size_t index) const {
    return index > 0 && index < points_.size() && points_[index].joined;
  }

  std::vector<Point> points_;  // oldest first
  bool was_emitting_ = false;
};

}  // namespace skiff
