/*
 * Sprites are found by name through `places_`, an index into `sprites_` that `MarkAsChanged`
 * rebuilds. Reads go to the last atlas of the replacement chain, while setters change this atlas
 * alone. Each setter ends in `MarkAsChanged`, which also takes a new version number.
 */
#include "toolkit/widgets/ui_atlas.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/slot.h"
#include "toolkit/ui_space.h"

namespace skiff {
namespace {

// One count is shared between atlases, so a later change has a higher number whichever atlas it
// was made to.
struct AtlasChanges {
  uint64_t count = 0;
};

}  // namespace

void UIAtlas::SetReplacement(UIAtlas* replacement) {
  // The check comes before the assignment, so a refused replacement leaves the atlas as it was.
  // Null skips the loop and removes the replacement.
  for (const UIAtlas* at = replacement; at; at = at->replacement_) {
    if (at == this) throw std::invalid_argument("an atlas cannot be its own replacement");
  }
  replacement_ = replacement;
  MarkAsChanged();
}

Texture* UIAtlas::texture() const {
  const UIAtlas& last = Last();
  if (last.texture_) return last.texture_;
  return last.material_ ? last.material_->main_texture() : nullptr;
}

void UIAtlas::SetMaterial(Material* material) {
  material_ = material;
  MarkAsChanged();
}

void UIAtlas::SetTexture(Texture* texture) {
  texture_ = texture;
  MarkAsChanged();
}

Texture* UIAtlas::alphaTextue() const {
  return material() ? material()->GetTexture("_AlphaTex") : nullptr;
}

void UIAtlas::SetSprites(SpriteList sprites) {
  sprites_ = std::move(sprites);
  // Null entries must go first, as `MarkAsChanged` reads the name of each sprite.
  std::erase(sprites_, nullptr);
  MarkAsChanged();
}

const UISpriteData* UIAtlas::GetSprite(std::string_view name) const {
  const UIAtlas& last = Last();
  auto found = last.places_.find(name);
  return found == last.places_.end() ? nullptr : last.sprites_[found->second].get();
}

Rect UIAtlas::UvRect(const UISpriteData& sprite) const {
  const Texture* image = texture();
  if (!image || image->width() == 0 || image->height() == 0) return {};
  Vector2 whole(image->width(), image->height());
  Vector2 size(sprite.width, sprite.height);
  // Sprites count y from the top but texture coordinates from the bottom: at y 0 and height 32 in
  // a texture 256 high, v runs from 0.875 to 1.
  return RectAt(Vector2(sprite.x, whole.y - float(sprite.y) - size.y) / whole, size / whole);
}

void UIAtlas::MarkAsChanged() {
  places_.clear();
  // `emplace` keeps an existing entry, so the first of two equal names wins.
  for (size_t i = 0; i < sprites_.size(); ++i) places_.emplace(sprites_[i]->name, i);
  version_ = ++Slot<AtlasChanges>().count;
}

uint64_t UIAtlas::version() const {
  uint64_t newest = 0;
  // Dropping a newer replacement still raises the result, because `SetReplacement` has just given
  // this atlas the highest number.
  for (const UIAtlas* at = this; at; at = at->replacement_) newest = std::max(newest, at->version_);
  return newest;
}

const UIAtlas& UIAtlas::Last() const {
  const UIAtlas* last = this;
  while (last->replacement_) last = last->replacement_;
  return *last;
}

}  // namespace skiff
