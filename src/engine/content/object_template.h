// Object templates: hierarchies that belong to no scene, never wake, and are there to be copied.
// They are written as JSON, in ".prefab" files and, for the content of a scene, ".scene" files:
//
//   {"name": "Dialog", "layer": 5,
//    "children": [
//      {"name": "Ok", "position": [0, -80, 0], "rotation": [0, 0, 90], "scale": [1, 1, 1],
//       "active": false,
//       "components": [
//         {"type": "UISprite", "color": "#3080FF", "atlas": {"asset": "Atlas/Common.prefab"}},
//         {"type": "UIButton", "target": {"ref": "Ok"}}]}]}
//
// A component's keys are its described properties, set in the order written. {"ref": path} is the
// object at that path below the template's top, or with "type" that component of it; {"asset":
// path} is another asset. An object without a layer takes its parent's.
#pragma once

#include <string_view>

#include "engine/content/asset.h"
#include "engine/scene/scene_object.h"

namespace skiff {

// Throws `FormatError`, which names the object and key at fault, and then leaves nothing behind.
SceneObject& ParseTemplate(std::string_view json, const AssetResolver& find_asset = {});

// Copies a template or a live object, with the stored properties of its components. References
// into the original then point into the copy. The copy keeps the original's name and local
// placement, and wakes once it is complete and under `parent` (null: in the active scene).
SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr);

}  // namespace skiff
