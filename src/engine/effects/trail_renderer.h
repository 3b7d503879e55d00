// A trail that turns its face to the camera, as behind a shot or a spark.
#pragma once

#include "engine/effects/ribbon.h"

namespace skiff {

class TrailRenderer final : public Ribbon {
 private:
  Vector3 Across(const Point&, Vector3 along, Quaternion view) const override {
    return Normalized(glm::cross(view * kForward, along));
  }
};

}  // namespace skiff
