// Named pictures within one texture. An atlas is a component of a template of its own:
//
//   {"name": "Common", "components": [{"type": "UIAtlas", "texture": {"asset": "Atlas/Common.png"},
//     "sprites": [{"name": "button", "x": 0, "y": 0, "width": 32, "height": 32,
//                  "border": [8, 8, 8, 8]}]}]}
#pragma once

#include <map>
#include <string_view>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace skiff {

// In pixels, from the top-left corner of the texture.
struct UISpriteData : Shared {
  std::string name;
  int x = 0, y = 0, width = 0, height = 0;
  // Each is (left, bottom, right, top): the rim that a sliced sprite does not stretch, and the
  // empty margin that was trimmed off the picture.
  Vector4 border{0};
  Vector4 padding{0};
};

class UIAtlas : public Component {
 public:
  using SpriteList = std::vector<std::shared_ptr<UISpriteData>>;

  // An atlas with a replacement answers everything below as the last atlas of that chain does.
  // Throws when the chain would become a loop.
  UIAtlas* replacement() const { return replacement_; }
  void SetReplacement(UIAtlas* replacement);

  // Without a material, sprites are drawn with the toolkit's plain one. Without a texture of its
  // own, an atlas has its material's.
  Material* material() const { return Last().material_; }
  Texture* texture() const;
  void SetMaterial(Material* material);
  void SetTexture(Texture* texture);
  // The texture in the "_AlphaTex" slot of the material.
  Texture* alphaTextue() const;

  const SpriteList& sprites() const { return Last().sprites_; }
  void SetSprites(SpriteList sprites);
  // The first of that name, or null.
  const UISpriteData* GetSprite(std::string_view name) const;
  // Empty without a texture.
  Rect UvRect(const UISpriteData& sprite) const;

  // Has the sprites that use it drawn anew; for after a change to one of its `UISpriteData`.
  void MarkAsChanged();
  // Grows with each change to it or to a replacement.
  uint64_t version() const;

 private:
  const UIAtlas& Last() const;

  Ref<UIAtlas> replacement_;
  Ref<Material> material_;
  Ref<Texture> texture_;
  SpriteList sprites_;
  std::map<std::string, size_t, std::less<>> places_;
  uint64_t version_ = 0;
};

}  // namespace skiff
