/*
 * Lists the script names of the ribbon's settings and of the trail built on it, during static
 * initialisation.
 */
#include "engine/effects/trail_renderer.h"

#include "engine/reflect/describe.h"

namespace skiff {
namespace {

// Plain fields are bound with Stored, while the point count goes through Property. The settings
// sit on Ribbon and not on the trail, whose own table below adds no entries.
const auto kRibbon =
    Describe<Ribbon, Renderer>("Ribbon", "A fading band along the way that its object has come.")
        .Stored("emitting", &Ribbon::emitting)
        .Doc("While it is off nothing is added, which leaves a gap.")
        .Stored("lifetime", &Ribbon::lifetime)
        .Stored("minPointDistance", &Ribbon::min_point_distance)
        .Stored("startWidth", &Ribbon::start_width)
        .Doc("Where the band is new, in world units.")
        .Stored("endWidth", &Ribbon::end_width)
        .Stored("startColor", &Ribbon::start_color)
        .Stored("endColor", &Ribbon::end_color)
        .Property("pointCount", &Ribbon::point_count)
        .Method("Clear()", &Ribbon::Clear);

const auto kTrailRenderer =
    Describe<TrailRenderer, Ribbon>("TrailRenderer", "A trail that turns its face to the camera.");

}  // namespace
}  // namespace skiff
