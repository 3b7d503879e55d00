// How anchors are written in templates and scripts.
//
// A target is "parent", "screen" or an object. An edge is an offset from the same edge of the
// target, or a table with any of "offset", "at" (0 to 1 across the target) and a "to" of its own:
//
//   "anchors": {"stretch": 10}                            fills the parent, 10 units inside it
//   "anchors": {"to": "screen", "right": -20, "top": 0}   keeps its size, in a corner of the screen
//   "anchors": {"to": {"ref": "Label"}, "stretch": -8, "left": {"at": 0.5, "offset": -50}}
#pragma once

#include "engine/reflect/convert.h"
#include "toolkit/widgets/ui_rect.h"

namespace skiff {

template <>
struct Converter<UIAnchorTarget> {
  static UIAnchorTarget From(const Value& value);
  static Value To(const UIAnchorTarget& target);
  static std::string Name() { return "SceneObject|string|nil"; }
};

template <>
struct Converter<UIAnchors> {
  static UIAnchors From(const Value& value);
  static Value To(const UIAnchors& anchors);
  static std::string Name() { return "table?"; }
};

}  // namespace skiff
