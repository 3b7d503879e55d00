/*
 * These helpers walk object hierarchies to add, measure, settle and find UI objects, and keep no
 * state between calls. Measuring goes through `BoundsWalk`, which `AddWidgetCollider` also uses
 * for an object without a widget. Paths are compared with a slash in front, so that
 * `FindClickPoint` and `ShortestPathTo` agree on where a name begins.
 */
#include "toolkit/ui_tools.h"

#include <algorithm>

#include "engine/content/object_template.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "toolkit/input/ui_camera.h"
#include "toolkit/layout/ui_arranger.h"
#include "toolkit/panels/ui_panel.h"
#include "toolkit/ui_space.h"
#include "toolkit/widgets/ui_widget.h"

namespace skiff::UITools {
namespace {

// Collects the union of the boxes, all in `space`; `bounds` stays empty until the first one is
// added.
class BoundsWalk {
 public:
  BoundsWalk(const Transform& space, Inactive inactive) : space_(space), inactive_(inactive) {}

  void Visit(const Transform& at, bool is_top) {
    const SceneObject& object = at.object();
    // The top object is exempt from both tests, so measuring a clipping panel itself gives its
    // content and not its region.
    if (!is_top) {
      if (!object.active_self() && inactive_ == Inactive::Skip) return;
      auto* panel = object.GetComponent<UIPanel>();
      // Returning here also ends the descent, so clipped content cannot enlarge the bounds.
      if (panel && panel->clipping == UIPanel::Clipping::SoftClip) return Add(*panel);
    }
    if (auto* widget = object.GetComponent<UIWidget>(); widget && widget->enabled()) Add(*widget);
    for (const Transform* child : at.children()) Visit(*child, false);
  }

  std::optional<Rect> bounds;

 private:
  void Add(const UIRect& rect) {
    Rect box = rect.RectIn(&space_);
    bounds = bounds ? Union(*bounds, box) : box;
  }

  const Transform& space_;
  Inactive inactive_;
};

std::optional<Vector2> ClickPoint(const SceneObject& object) {
  Camera* camera = UICamera::FindCameraForLayer(object.layer());
  const Collider* collider = object.GetComponentInChildren<Collider>();
  if (!camera || !collider) return std::nullopt;

  // The middle first; a part of it may be clipped or covered.
  Bounds box = collider->bounds();
  // Up to nine points are tried, row by row. Extents are half sizes, so 0.8 stays inside the box:
  // with centre 100 and extent 50, x is 100, then 60, then 140.
  for (float y : {0.0f, -0.8f, 0.8f}) {
    for (float x : {0.0f, -0.8f, 0.8f}) {
      Vector2 point(camera->WorldToScreenPoint(box.center + box.extents * Vector3(x, y, 0)));
      std::optional<UIHit> hit = UICamera::Raycast(point);
      // A hit on something else means that this point is covered, and the next one is tried.
      if (hit && hit->object->transform().IsUnder(object.transform())) return point;
    }
  }
  return std::nullopt;
}

}  // namespace

SceneObject& AddChild(SceneObject& parent, std::string name) {
  return SceneObject::New(std::move(name), &parent.transform());
}

SceneObject& AddChild(SceneObject& parent, const SceneObject& original) {
  SceneObject& child = Instantiate(original, &parent.transform());
  child.transform().ResetLocal();
  // The copy arrives with the layers of `original`, so its descendants must be changed too.
  child.SetLayerWithDescendants(parent.layer());
  return child;
}

int NextDepth(const SceneObject& object) {
  std::optional<int> greatest;
  for (const UIWidget* widget : object.GetComponentsInChildren<UIWidget>(Inactive::Include)) {
    // An empty optional compares less than any number, so negative depths count: a lone widget at
    // -5 gives -4, not 0.
    greatest = std::max<std::optional<int>>(greatest, widget->depth());
  }
  // The sum is made in floating point because adding 1 to the greatest int would overflow.
  return greatest ? ToInt(*greatest + 1.0) : 0;
}

void AddWidgetCollider(SceneObject& object) {
  auto* widget = object.GetComponent<UIWidget>();
  const Transform& own = object.transform();
  // Both ways give a rectangle in the object's own space, which the collider's centre and size
  // need. With no widget at all the box has no size and sits at the origin.
  Rect rect =
      widget ? widget->local_rect() : CalculateRelativeWidgetBounds(own, own).value_or(Rect{});
  BoxCollider& box = object.GetOrAddComponent<BoxCollider>();
  box.SetCenter({PointOf(rect, Vector2(0.5f)), 0});
  box.SetSize({SizeOf(rect), 0});
}

void DestroyChildren(Transform& parent) {
  // The loop runs over a copy, because detaching a child changes the parent's own list.
  for (Transform* child : std::vector(parent.children())) {
    if (child->dying()) continue;
    child->object().SetActive(false);
    child->SetParent(nullptr);
    Destroy(&child->object());
  }
}

void SettleLayout(const SceneObject& object) {
  // Arrangers go first, so that the anchors are applied to the places that they leave behind.
  for (UIArranger* arranger : object.GetComponentsInChildren<UIArranger>())
    arranger->RepositionIfDue();
  for (UIRect* rect : object.GetComponentsInChildren<UIRect>()) rect->UpdateDueAnchors();
}

std::optional<Rect> CalculateRelativeWidgetBounds(const Transform& space, const Transform& content,
                                                  Inactive inactive) {
  BoundsWalk walk(space, inactive);
  walk.Visit(content, true);
  return walk.bounds;
}

int64_t CalculateRaycastDepth(const SceneObject& object) {
  if (auto* widget = object.GetComponent<UIWidget>()) return widget->raycast_depth();
  int64_t least = kNoRaycastDepth;
  for (const Transform* child : object.transform().children()) {
    // A branch ends at its first widget. A branch without one gives the greatest value, which
    // never wins the minimum.
    if (child->object().active()) least = std::min(least, CalculateRaycastDepth(child->object()));
  }
  return least;
}

std::optional<Vector2> FindClickPoint(std::string_view path) {
  // The slash makes the match begin at a whole name: "Play" becomes "/Play", which
  // "/Menu/AutoPlay" does not end in.
  std::string ending = path.starts_with('/') ? std::string(path) : "/" + std::string(path);
  for (const Transform* transform : FindComponents<Transform>()) {
    const SceneObject& object = transform->object();
    // The name test comes first because it is cheap and spares building a path that cannot match.
    if (!ending.ends_with(object.name()) || !("/" + object.Path()).ends_with(ending)) continue;
    // An object that cannot be reached does not end the search; a later one with the same ending
    // may be.
    if (std::optional<Vector2> point = ClickPoint(object)) return point;
  }
  return std::nullopt;
}

std::string ShortestPathTo(const SceneObject& object) {
  std::string path = "/" + object.Path();
  std::vector<std::string> others;
  for (const Transform* transform : FindComponents<Transform>(Inactive::Include)) {
    const SceneObject& other = transform->object();
    if (&other != &object && other.name() == object.name()) others.push_back("/" + other.Path());
  }
  // The ending grows leftwards by one name at a time. For "/A/Menu/Play" beside "/B/Menu/Play",
  // "/Play" and "/Menu/Play" are shared, so the result is "A/Menu/Play". Stopping at slash 0 also
  // keeps `slash - 1` from wrapping around.
  for (size_t slash = path.rfind('/');; slash = path.rfind('/', slash - 1)) {
    std::string_view ending = std::string_view(path).substr(slash);
    if (slash == 0 || std::none_of(others.begin(), others.end(), [&](const std::string& other) {
          return other.ends_with(ending);
        })) {
      return std::string(ending.substr(1));
    }
  }
}

}  // namespace skiff::UITools
