/*
 * Finds what a camera sees and puts it in drawing order. Gather culls the renderers, runs the
 * callbacks of those in view, then turns their materials into items and sorts these. Draw hands
 * the sorted items to the device. The items point into `in_view_`, so that list must not change
 * between AddItems and the last Draw that uses them.
 */
#include "engine/render/draw_list.h"

#include <cmath>
#include <glm/matrix.hpp>
#include <tuple>

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"

namespace skiff {
namespace {

class Frustum {
 public:
  explicit Frustum(const Matrix4& view_projection) {
    // A point is inside when -w <= x <= w, and likewise for y and z, so each plane is the w row
    // plus or minus an axis row. Transposing makes the rows reachable as columns.
    Matrix4 rows = glm::transpose(view_projection);
    for (int axis = 0; axis < 3; ++axis) {
      planes_[2 * axis] = rows[3] + rows[axis];
      planes_[2 * axis + 1] = rows[3] - rows[axis];
    }
  }

  // Never for bounds that are not finite.
  bool Touches(const Bounds& bounds) const {
    return std::all_of(planes_.begin(), planes_.end(), [&](const Vector4& plane) {
      Vector3 normal(plane);
      // How far the box's farthest corner lies along the normal. With normal (1, 0, 0), center x
      // -3 and extent 2 it is -1, which touches a plane whose w is 1. The planes need no
      // normalising, as just the sign counts.
      float reach = glm::dot(normal, bounds.center) + glm::dot(glm::abs(normal), bounds.extents);
      return std::isfinite(reach) && reach + plane.w >= 0;
    });
  }

 private:
  std::array<Vector4, 6> planes_;  // facing inwards
};

}  // namespace

bool DrawList::Item::operator<(const Item& other) const {
  auto key = [](const Item& item) {
    // False sorts before true, so the opaque queues come first whatever their sorting order. The
    // id and slot settle ties, which std::sort would otherwise leave in an unspecified order.
    return std::tuple(item.queue > RenderQueue::kLastOpaque, item.sorting_order, item.queue,
                      item.distance, item.renderer_id, item.slot);
  };
  return key(*this) < key(other);
}

void DrawList::Gather(Camera& camera, const std::vector<Ref<Renderer>>& renderers) {
  Cull(camera, renderers);
  for (const InView& seen : in_view_) {
    if (!seen.renderer->active() || !seen.renderer->on_will_render) continue;
    // Holds its own copy of the callback, which may replace the renderer's while it runs.
    Guarded([&, callback = seen.renderer->on_will_render] { callback(camera); });
  }
  items_.clear();
  for (const InView& seen : in_view_) {
    // Asked after the callbacks, since these may have turned off a renderer or changed or
    // destroyed a mesh.
    if (seen.renderer->active() && seen.mesh->alive() && seen.mesh->IsValid()) AddItems(seen);
  }
  std::sort(items_.begin(), items_.end());
}

void DrawList::Draw(RenderDevice& device) const {
  const auto& lightmaps = Lightmaps();
  for (const Item& item : items_) {
    const auto& [renderer, mesh, model, distance] = *item.seen;
    // Materials beyond the last sub-mesh draw that one again: three materials on two sub-meshes
    // draw 0, 1 and 1.
    DrawCall call{*mesh, std::min(item.slot, mesh->sub_mesh_count() - 1), *item.material, model};
    // The cast makes a negative index huge, so it selects no lightmap.
    if (size_t(renderer->lightmap_index) < lightmaps.size()) {
      call.lightmap = lightmaps[renderer->lightmap_index];
      call.lightmap_scale_offset = renderer->lightmap_scale_offset;
    }
    device.Draw(call);
  }
}

void DrawList::Cull(Camera& camera, const std::vector<Ref<Renderer>>& renderers) {
  Matrix4 view = camera.WorldToView();
  Frustum frustum(camera.Projection() * view);
  in_view_.clear();
  for (Renderer* renderer : renderers) {
    if (!renderer || !camera.Draws(renderer->object().layer())) continue;
    Mesh* mesh = renderer->MeshFor(&camera);
    if (!mesh || mesh->vertex_count() == 0) continue;
    Matrix4 model = renderer->MeshToWorld();
    Bounds bounds = mesh->bounds().Transformed(model);
    if (!frustum.Touches(bounds)) continue;
    renderer->seen_ = true;
    // The distance is the depth of the bounds' center along the view axis, not the length of the
    // line to it.
    in_view_.push_back({renderer, mesh, model, (view * Vector4(bounds.center, 1)).z});
  }
}

void DrawList::AddItems(const InView& seen) {
  const auto& sub_meshes = seen.mesh->data().sub_meshes;
  const Renderer::Materials& materials = seen.renderer->shared_materials();
  // Without this, size() - 1 below would wrap around.
  if (sub_meshes.empty()) return;
  for (size_t slot = 0; slot < materials.size(); ++slot) {
    Material* material = materials[slot];
    if (!material || sub_meshes[std::min(slot, sub_meshes.size() - 1)].empty()) continue;
    int queue = material->render_queue();
    // Distances 2 and 9 become -2 and -9 in the later queues, so the farther one sorts first.
    items_.push_back({seen.renderer->sorting_order, queue,
                      queue > RenderQueue::kLastOpaque ? -seen.distance : seen.distance,
                      seen.renderer->instance_id(), int(slot), &seen, material});
  }
}

}  // namespace skiff
