// Small operations on UI hierarchies.
#pragma once

#include <limits>
#include <optional>

#include "engine/scene/scene_object.h"

namespace skiff::UITools {

// A new empty object, or a copy of `original`, under `parent` and on its layer, with its local
// placement reset.
SceneObject& AddChild(SceneObject& parent, std::string name = "GameObject");
SceneObject& AddChild(SceneObject& parent, const SceneObject& original);

// One above the greatest depth of the widgets on and below `object`; 0 when there is none.
int NextDepth(const SceneObject& object);

// A widget on a new child of `parent`; by default, over the widgets there.
template <class Widget>
Widget& AddWidget(SceneObject& parent, std::optional<int> depth = std::nullopt) {
  if (!depth) depth = NextDepth(parent);
  Widget& widget = AddChild(parent, "Widget").AddComponent<Widget>();
  widget.SetDepth(*depth);
  return widget;
}

// Gives `object` a box collider, unless it has one, that fits its widget or else those below it.
void AddWidgetCollider(SceneObject& object);

// They leave the hierarchy at once and are destroyed at the end of the frame.
void DestroyChildren(Transform& parent);

// Does now what the next layout pass would do to the grids, tables and anchors on and below
// `object`, so that it can be measured.
void SettleLayout(const SceneObject& object);

// What the enabled widgets on and below `content` cover, in the local space of `space`. What a
// clipping panel below holds counts as that panel's region. None when there is no widget.
std::optional<Rect> CalculateRelativeWidgetBounds(const Transform& space, const Transform& content,
                                                  Inactive inactive = Inactive::Skip);

// The ray-cast depth of the object's widget, or else the least of those of the widgets below it.
inline constexpr int64_t kNoRaycastDepth = std::numeric_limits<int64_t>::max();
int64_t CalculateRaycastDepth(const SceneObject& object);

// The screen point at which a press would reach the first active object whose path ends in `path`,
// or something below it. None while there is no such object, or it is hidden, disabled or covered.
std::optional<Vector2> FindClickPoint(std::string_view path);

// The shortest ending of the object's path that no other object in the scenes has, hidden ones
// included: one by which `FindClickPoint` finds that object alone, also once the others show.
std::string ShortestPathTo(const SceneObject& object);

}  // namespace skiff::UITools
