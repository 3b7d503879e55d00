/*
 * Looks its sprite up by name at each request for a picture and keeps no pointer to the atlas
 * entry. The setters mark the widget only on a real change, and the layout hook does so when the
 * atlas version moves.
 */
#include "toolkit/widgets/ui_sprite.h"

#include <utility>

namespace skiff {

void UISprite::SetAtlas(UIAtlas* atlas) {
  if (std::exchange(atlas_, atlas).get() != atlas) MarkAsChanged();
}

void UISprite::SetSpriteName(std::string name) {
  if (name == sprite_name_) return;
  sprite_name_ = std::move(name);
  MarkAsChanged();
}

std::optional<UIBasicSprite::Picture> UISprite::picture() const {
  const UISpriteData* sprite = atlas_ ? atlas_->GetSprite(sprite_name_) : nullptr;
  if (!sprite || !atlas_->texture()) return std::nullopt;
  return Picture{.material = atlas_->material(),
                 .texture = atlas_->texture(),
                 .uv = atlas_->UvRect(*sprite),
                 .size = {sprite->width, sprite->height},
                 .border = sprite->border,
                 .padding = sprite->padding};
}

void UISprite::OnLayout() {
  // The atlas can stay the same object while its version moves; having none counts as version 0.
  uint64_t version = atlas_ ? atlas_->version() : 0;
  if (std::exchange(atlas_version_, version) != version) MarkAsChanged();
}

}  // namespace skiff
