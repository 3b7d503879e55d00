/*
 * Gives each gathered renderer its own material on the first write, so that a queue or clip range
 * set here leaves other users of the shared material alone. The setters go through Entry::Own, and
 * Release empties the list, after which Gather can fill it again.
 */
#include "ui/render_queue/effect_materials.h"

#include "engine/render/camera.h"

namespace skiff {

Material* EffectMaterials::Entry::Own() {
  if (!renderer) return nullptr;
  Material* before = renderer->shared_material();
  Material* own = renderer->OwnMaterial();
  // Once the renderer holds its own material the two are equal, and `original` keeps the one that
  // Release has to put back.
  if (own != before) {
    original = before;
    instance = own;
  }
  return own;
}

void EffectMaterials::Gather(const SceneObject& effect) {
  if (!empty()) return;
  for (Renderer* renderer : effect.GetComponentsInChildren<Renderer>(Inactive::Include)) {
    entries_.emplace_back().renderer = renderer;
  }
}

void EffectMaterials::SetRenderQueue(int queue) {
  for (Entry& entry : entries_) {
    if (Material* material = entry.Own()) material->SetRenderQueue(queue);
  }
}

void EffectMaterials::ClipTo(const UIPanel* panel, float bottom_factor) {
  const Camera* camera = panel ? panel->anchor_camera() : nullptr;
  if (!camera) return;
  std::array<Vector3, 4> corners = panel->WorldCorners();
  Vector2 low(camera->WorldToViewportPoint(corners[0]));
  Vector2 high(camera->WorldToViewportPoint(corners[2]));
  // Turns viewport places from 0 to 1 into -1 to 1: low (0.25, 0.1) and high (0.75, 0.9) with a
  // factor of 2.2 give (-0.5, -0.78, 0.5, 0.8).
  SetClipRange(Vector4(low, high) * Vector4(2, bottom_factor, 2, 2) - 1.0f);
}

void EffectMaterials::SetClipRange(Vector4 range) {
  for (Entry& entry : entries_) {
    if (Material* material = entry.Own()) material->SetVector("_ClipRange", range);
  }
}

void EffectMaterials::Release() {
  for (const Entry& entry : std::exchange(entries_, {})) {
    // A renderer that has been given another material since then keeps that one.
    if (entry.renderer && entry.instance && entry.renderer->shared_material() == entry.instance) {
      entry.renderer->SetMaterial(entry.original);
    }
    Destroy(entry.instance);
  }
}

}  // namespace skiff
