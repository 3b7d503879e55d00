/*
 * Binds the script names of Transform, and the few quaternion functions that are done in C++, to
 * the code behind them. Most entries point directly at a getter, a setter or a method. Lambdas
 * fill in optional arguments before they call the real function, so the defaults that scripts see
 * are decided here. All of it is set up during static initialisation.
 */
#include "engine/scene/transform.h"

#include "engine/reflect/describe.h"

namespace skiff {
namespace {

// The parent is listed with a getter alone, since changing it needs a second choice that an
// assignment could not carry; SetParent takes both. The child count is taken from the list of
// children at each read, so there is no separate number to keep up to date.
const auto kTransform =
    Describe<Transform, Component>("Transform",
                                   "A scene object's place in the hierarchy and in space.")
        .Property("parent", &Transform::parent)
        .Property("children", &Transform::children)
        .Property("childCount", [](Transform& self) { return self.children().size(); })
        .Property("siblingIndex", &Transform::sibling_index, &Transform::SetSiblingIndex)
        .Doc("Counted from 0.")
        .Method("SetParent(parent, keepWorldPlacement)",
                [](Transform& self, Transform* parent, std::optional<bool> keep) {
                  // Only a missing argument becomes true. SetParent(p) keeps the world placement,
                  // while SetParent(p, false) passes on false, because value_or looks at whether
                  // there is a value and not at what it is. The parent arrives as a pointer and is
                  // handed on as it is.
                  self.SetParent(parent, keep.value_or(true));
                })
        .Method("Find(path)", &Transform::Find)
        .Property("localPosition", &Transform::local_position, &Transform::SetLocalPosition)
        .Property("localRotation", &Transform::local_rotation, &Transform::SetLocalRotation)
        .Property("localEulerAngles", &Transform::local_euler_angles,
                  &Transform::SetLocalEulerAngles)
        .Property("localScale", &Transform::local_scale, &Transform::SetLocalScale)
        .Property("position", &Transform::position, &Transform::SetPosition)
        .Property("rotation", &Transform::rotation, &Transform::SetRotation)
        .Property("eulerAngles", &Transform::euler_angles, &Transform::SetEulerAngles)
        .Property("worldScale", &Transform::world_scale)
        .Property("right", &Transform::right)
        .Property("up", &Transform::up)
        .Property("forward", &Transform::forward)
        .Method("LookAt(target, up)",
                [](Transform& self, Vector3 target, std::optional<Vector3> up) {
                  // Without an up vector this uses kUp, the same default as LookRotation below, so
                  // the two agree on which way is up.
                  self.LookAt(target, up.value_or(kUp));
                })
        .Method("TransformPoint(point)", &Transform::TransformPoint)
        .Method("InverseTransformPoint(point)", &Transform::InverseTransformPoint);

// The rest of this table is written in Lua, with the other value types.
const auto kQuaternion = DescribeStatics("Quaternion")
                             .Static("Euler(x, y, z)",
                                     [](float x, float y, float z) {
                                       // The three numbers are packed in the order x, y, z,
                                       // whatever the order in which the turns are applied.
                                       return FromEuler({x, y, z});
                                     })
                             .Doc("Turns about z, then x, then y, in degrees.")
                             .Static("LookRotation(forward, up)",
                                     [](Vector3 forward, std::optional<Vector3> up) {
                                       return LookRotation(forward, up.value_or(kUp));
                                     })
                             .Static("ToEuler(rotation)", &ToEuler);

}  // namespace
}  // namespace skiff
