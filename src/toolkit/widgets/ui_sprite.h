// A widget that shows one sprite of an atlas. It draws nothing while the atlas lacks that name.
#pragma once

#include "toolkit/widgets/ui_atlas.h"
#include "toolkit/widgets/ui_basic_sprite.h"

namespace skiff {

class UISprite : public UIBasicSprite {
 public:
  UIAtlas* atlas() const { return atlas_; }
  void SetAtlas(UIAtlas* atlas);

  const std::string& sprite_name() const { return sprite_name_; }
  void SetSpriteName(std::string name);

 private:
  std::optional<Picture> picture() const override;
  void OnLayout() override;

  Ref<UIAtlas> atlas_;
  std::string sprite_name_;
  uint64_t atlas_version_ = 0;
};

}  // namespace skiff
