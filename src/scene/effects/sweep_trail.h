// The trail of a blade: its width lies along the object's y axis as that was when it passed. Turn
// `emitting` on for each stroke; the earlier ones fade by themselves.
#pragma once

#include "engine/effects/ribbon.h"

namespace skiff {

class SweepTrail final : public Ribbon {
 private:
  Vector3 Across(const Point& point, Vector3, Quaternion) const override { return point.up; }
};

}  // namespace skiff
