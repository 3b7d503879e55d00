/*
 * Finds what lies under a screen point. UI cameras enter a shared list while enabled, and it is
 * sorted by depth whenever it is used. `VisitHits` casts one camera's ray through 3D and 2D
 * physics and passes on the hits that show; `Raycast` keeps the best of them, `RaycastAll` sorts
 * them all. The static accessors for the pointer and the selection forward to the dispatcher.
 */
#include "toolkit/input/ui_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "toolkit/input/ui_dispatcher.h"
#include "toolkit/panels/ui_panel.h"
#include "toolkit/ui_tools.h"
#include "toolkit/widgets/ui_widget.h"

namespace skiff {
namespace {

struct UICameras {
  std::vector<UICamera*> active;
  std::vector<RaycastHit> spare_hits;
};

// A UI camera without a camera beside it sorts behind all that have a finite depth.
float DepthOf(const UICamera* ui) {
  const Camera* camera = ui->camera();
  return camera ? camera->depth : -std::numeric_limits<float>::infinity();
}

// Greatest depth first. Depths are plain fields, so the order is checked on each use.
const std::vector<UICamera*>& SortedCameras() {
  std::vector<UICamera*>& cameras = Slot<UICameras>().active;
  std::sort(cameras.begin(), cameras.end(), [](const UICamera* a, const UICamera* b) {
    // The instance id settles equal depths, so that the order stays the same from one sort to the
    // next.
    return std::pair(DepthOf(a), a->instance_id()) > std::pair(DepthOf(b), b->instance_id());
  });
  return cameras;
}

// A widget answers for itself, through its visibility and its own check. An object without one
// goes by the alpha of a rect found through its parents. Either must also be active and, when it
// has a panel, lie where that panel lets the point show.
bool ShowsAt(const SceneObject& object, Vector3 point) {
  if (auto* widget = object.GetComponent<UIWidget>()) {
    if (!widget->is_visible()) return false;
    if (auto check = widget->hitCheck; check && !check(point)) return false;
  } else if (auto* rect = object.GetComponentInParents<UIRect>()) {
    if (rect->final_alpha() < UIRect::kFaintest) return false;
  }
  if (!object.active()) return false;
  const UIPanel* panel = UIPanel::Find(object.transform());
  return !panel || panel->IsVisibleThroughParents(point);
}

}  // namespace

UICamera* UICamera::EventHandler() {
  const std::vector<UICamera*>& cameras = SortedCameras();
  return cameras.empty() ? nullptr : cameras.front();
}

Camera* UICamera::FindCameraForLayer(int layer) {
  for (const UICamera* ui : SortedCameras()) {
    if (Camera* camera = ui->camera(); camera && camera->Draws(layer)) return camera;
  }
  return Camera::ForLayer(layer);
}

UICamera* UICamera::current() {
  UICamera* camera = UIDispatcher::Instance().camera();
  return camera ? camera : EventHandler();
}

Camera* UICamera::current_camera() { return current() ? current()->camera() : nullptr; }

const UITouch& UICamera::current_touch() { return UIDispatcher::Instance().touch(); }

const UIHit& UICamera::last_hit() { return UIDispatcher::Instance().last_hit(); }

SceneObject* UICamera::hovered_object() { return UIDispatcher::Instance().hovered(); }

SceneObject* UICamera::selected_object() { return UIDispatcher::Instance().selected(); }

void UICamera::SetSelectedObject(SceneObject* object) { UIDispatcher::Instance().Select(object); }

Signal<SceneObject&>& UICamera::onClick() { return UIDispatcher::Instance().clicked; }

template <class Visit>
void UICamera::VisitHits(Vector2 screen_point, Visit visit) {
  const Camera* view = camera();
  if (!view || !view->active() || !view->pixel_rect().Contains(screen_point)) return;
  Ray ray = view->ScreenPointToRay(screen_point);
  float range = rangeDistance > 0 ? rangeDistance : view->far_clip - view->near_clip;
  int mask = view->culling_mask & eventReceiverMask;

  // Borrowed rather than shared, since a hit check may cast a ray of its own.
  std::vector<RaycastHit> hits = std::move(Slot<UICameras>().spare_hits);
  auto visit_hits = [&] {
    for (const RaycastHit& hit : hits) {
      // Tested at each hit's turn, because the checks run for earlier hits are free to change the
      // scene.
      if (!hit.collider) continue;
      SceneObject& object = hit.collider->object();
      int64_t depth = UITools::CalculateRaycastDepth(object);
      if (depth == UITools::kNoRaycastDepth || !ShowsAt(object, hit.point)) continue;
      visit(UIHit{&object, this, hit.point, depth});
    }
  };
  // The hits of this cast are visited before the second cast gets the same vector.
  Physics::RaycastAll(ray, range, mask, hits);
  visit_hits();
  Physics2D::RaycastAll(ray, range, mask, hits);
  visit_hits();
  Slot<UICameras>().spare_hits = std::move(hits);
}

std::optional<UIHit> UICamera::Raycast(Vector2 screen_point) {
  std::optional<UIHit> top;
  const std::vector<UICamera*>& cameras = SortedCameras();
  // Stops at the first camera with a hit, so one of lesser depth cannot win, whatever the depth of
  // its widgets. The loop goes by index and reads the size anew, since a hit check may enable or
  // disable a UI camera and so change this list.
  for (size_t i = 0; i < cameras.size() && !top; ++i) {
    cameras[i]->VisitHits(screen_point, [&](const UIHit& hit) {
      // Of two at one depth the newer is drawn on top.
      auto rank = [](const UIHit& of) {
        return std::pair(of.depth, of.object.handle().generation);
      };
      if (!top || rank(hit) > rank(*top)) top = hit;
    });
  }
  // The best hit's object may have gone while later hits were being checked.
  return top && top->object ? top : std::nullopt;
}

std::vector<UIHit> UICamera::RaycastAll(Vector2 screen_point) {
  std::vector<UIHit> hits;
  VisitHits(screen_point, [&](const UIHit& hit) { hits.push_back(hit); });
  std::erase_if(hits, [](const UIHit& hit) { return !hit.object; });
  std::stable_sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.depth > b.depth; });
  return hits;
}

Camera* UICamera::camera() const { return object().GetComponent<Camera>(); }

std::optional<Vector2> UICamera::ScreenToLocalPoint(Vector2 screen_point, const Transform& space) {
  const Camera* view = FindCameraForLayer(space.object().layer());
  if (!view) return std::nullopt;
  Ray ray = view->ScreenPointToRay(screen_point);
  Vector3 normal = space.forward();
  // Distance along the ray to the plane: with the plane 10 units ahead along its normal and a ray
  // direction whose share along that normal is 0.5, it is 20. A ray parallel to the plane divides
  // by zero, which gives an infinity or NaN and is refused below.
  float distance =
      glm::dot(space.position() - ray.origin, normal) / glm::dot(ray.direction, normal);
  if (!std::isfinite(distance)) return std::nullopt;
  return Vector2(space.InverseTransformPoint(ray.origin + ray.direction * distance));
}

void UICamera::OnEnable() {
  // Called for its side effect: the dispatcher has to exist to have subscribed to input.
  UIDispatcher::Instance();
  Slot<UICameras>().active.push_back(this);
}

void UICamera::OnDisable() { std::erase(Slot<UICameras>().active, this); }

}  // namespace skiff
