// The quads that a widget draws with one material. Buffers come from a pool that all widgets
// share, so that a new screen reuses the memory of a closed one.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/object.h"

namespace skiff {

class Material;
class Texture;

struct UIGeometry {
  // A pooled buffer keeps the content that it was recycled with.
  static std::unique_ptr<UIGeometry> Get();
  static void Recycle(std::unique_ptr<UIGeometry> buffer);

  // Empties the three lists.
  void Clear();
  void AddQuad(Rect place, Rect uv, Color color);

  // Four of each to a quad: bottom-left, top-left, top-right, bottom-right. Positions are in the
  // widget's local space.
  std::vector<Vector3> verts;
  std::vector<Vector2> uvs;
  std::vector<Color> cols;

  Ref<Material> material;
  Ref<Texture> texture;  // when set, takes the place of the material's main texture
  // Fading scales all four channels, not only the alpha.
  bool premultiplied = false;
};

}  // namespace skiff
