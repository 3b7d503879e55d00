// A widget that shows a texture of its own, or a part of one.
#pragma once

#include "engine/render/material.h"
#include "toolkit/widgets/ui_basic_sprite.h"

namespace skiff {

class UITexture : public UIBasicSprite {
 public:
  // Gives the current language's texture for a `mutiTexPath`, or null to keep the widget's own. A
  // widget with such a path asks when it wakes. Whoever knows the language sets this.
  using VariantLoader = std::function<Texture*(const std::string& path)>;
  static VariantLoader& LanguageVariantLoader();

  // Without one of its own, that of its material.
  Texture* main_texture() const;
  void SetMainTexture(Texture* texture);

  // Without one it is drawn with the toolkit's plain material.
  Material* material() const { return material_; }
  void SetMaterial(Material* material);

  Rect uv_rect() const { return uv_rect_; }
  void SetUvRect(Rect rect);
  // The rim of a sliced texture: (left, bottom, right, top) in pixels.
  Vector4 border() const { return border_; }
  void SetBorder(Vector4 border);

  // The content path of its texture in the base language. An empty one reads as none.
  std::optional<std::string> mutiTexPath() const;
  void SetMutiTexPath(std::optional<std::string> path) { base_path_ = path.value_or(""); }

 private:
  std::optional<Picture> picture() const override;
  void OnWake() override;
  void OnLayout() override;

  Ref<Texture> texture_;
  Ref<Material> material_;
  Rect uv_rect_{0, 0, 1, 1};
  Vector4 border_{0};
  std::string base_path_;
  std::pair<Handle, Vector2> shown_;  // the texture and its size
};

}  // namespace skiff
