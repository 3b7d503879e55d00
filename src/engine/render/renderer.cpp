/*
 * Keeps a renderer's materials, its place in the render loop and its visibility. Materials stay
 * shared until one is asked for as the renderer's own; then a clone marked with this renderer as
 * `owner_` takes its place. Enabling adds the renderer to the loop, and disabling removes it and
 * reports it as out of view.
 */
#include "engine/render/renderer.h"

#include "engine/render/render_loop.h"
#include "engine/scene/scene_object.h"

namespace skiff {
namespace {

struct SceneLightmaps {
  std::vector<Ref<Texture>> list;
};

}  // namespace

void Renderer::SetMaterials(Materials materials) {
  materials_ = std::move(materials);
  for (Material* material : materials_) NoteBorrowed(material);
}

void Renderer::SetMaterial(Material* material) {
  if (materials_.empty()) materials_.emplace_back();
  materials_[0] = material;
  NoteBorrowed(material);
}

const Renderer::Materials& Renderer::OwnMaterials() {
  for (Ref<Material>& material : materials_) MakeOwn(material);
  return materials_;
}

Material* Renderer::OwnMaterial() { return materials_.empty() ? nullptr : MakeOwn(materials_[0]); }

Bounds Renderer::bounds() {
  Mesh* mesh = MeshFor(nullptr);
  return mesh ? mesh->bounds().Transformed(MeshToWorld()) : Bounds{transform().position()};
}

Matrix4 Renderer::MeshToWorld() const { return transform().local_to_world(); }

void Renderer::OnEnable() { Slot<RenderLoop>().Add(*this); }

void Renderer::OnDisable() {
  Slot<RenderLoop>().Remove(*this);
  seen_ = false;
  SetVisible(false);
}

void Renderer::OnDestroy() {
  for (Material* instance : instances_) {
    // A copy that another renderer has been given is spared, since that one may still draw with
    // it.
    if (instance && !instance->lent_) Destroy(instance);
  }
}

Material* Renderer::MakeOwn(Ref<Material>& material) {
  // Once replaced, the material has this owner, so later calls return the same copy.
  if (material && material->owner_ != handle()) {
    Material& instance = material->Clone();
    instance.SetName(material->name() + "(Instance)");
    instance.owner_ = handle();
    // Drops copies that have been destroyed meanwhile, so the list does not grow with dead
    // entries.
    std::erase_if(instances_, [](Material* earlier) { return !earlier; });
    instances_.push_back(&instance);
    material = &instance;
  }
  return material;
}

void Renderer::NoteBorrowed(Material* material) {
  if (material && material->owner_ != handle()) material->lent_ = true;
}

void Renderer::SetVisible(bool visible) {
  if (visible == visible_) return;
  // Set before the listeners run, so `is_visible()` already gives them the new value.
  visible_ = visible;
  // Walks a copy, because a listener may add or remove components.
  for (Component* component : std::vector(object().components())) {
    auto* listener = dynamic_cast<VisibilityListener*>(component);
    if (listener && !component->dying()) Guarded([&] { listener->OnVisibilityChanged(visible); });
  }
}

std::vector<Ref<Texture>>& Lightmaps() { return Slot<SceneLightmaps>().list; }

}  // namespace skiff
