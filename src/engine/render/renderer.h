// The base of the components that cameras draw. A subclass only supplies the mesh; one that
// overrides OnEnable, OnDisable or OnDestroy calls this class's too.
//
// A camera draws opaque queues before the others; within each, by sorting order, then by render
// queue, then by distance. Material n draws sub-mesh n, and surplus materials the last one again.
#pragma once

#include <functional>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace skiff {

class Camera;

// For a component beside a renderer: after each frame's drawing it hears whether that renderer has
// come into the view of any camera, or left the last one's.
class VisibilityListener {
 public:
  virtual void OnVisibilityChanged(bool visible) = 0;

 protected:
  ~VisibilityListener() = default;
};

class Renderer : public Component {
 public:
  using Materials = std::vector<Ref<Material>>;

  // The materials as they are, which other renderers may be using too.
  const Materials& shared_materials() const { return materials_; }
  Material* shared_material() const { return materials_.empty() ? nullptr : materials_[0].get(); }
  void SetMaterials(Materials materials);
  // Sets the first and leaves the others.
  void SetMaterial(Material* material);

  // These first replace each material, or the first, that is not yet this renderer's own with a
  // copy, whose name ends in "(Instance)". The copies are destroyed with the renderer.
  const Materials& OwnMaterials();
  Material* OwnMaterial();

  // In the world.
  Bounds bounds();
  // Whether a camera saw it in the last frame.
  bool is_visible() const { return visible_; }

  int sorting_order = 0;
  // Its entry in `Lightmaps()`, if any, and its place in that: scale in x and y, offset in z and w.
  int lightmap_index = -1;
  Vector4 lightmap_scale_offset{1, 1, 0, 0};

  // Called for each camera that sees it, before that camera reads any renderer's materials.
  std::function<void(Camera&)> on_will_render;

 protected:
  // Null when there is nothing to draw. `camera` is null when only the bounds are wanted.
  virtual Mesh* MeshFor(const Camera* camera) = 0;
  // From the mesh's space to the world: the object's transform, unless overridden.
  virtual Matrix4 MeshToWorld() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class DrawList;
  friend class RenderLoop;

  Material* MakeOwn(Ref<Material>& material);
  void NoteBorrowed(Material* material);
  void SetVisible(bool visible);

  Materials materials_;
  Materials instances_;
  int place_ = -1;  // in the render loop's list
  bool seen_ = false;
  bool visible_ = false;
};

// The baked lighting that renderers refer to by index.
std::vector<Ref<Texture>>& Lightmaps();

}  // namespace skiff
