/*
 * Picks the widget's own texture, else its material's, and hands it over as a picture with a UV
 * rect and a border. On waking, a widget with a base path may swap in a language variant. The
 * setters mark a change only when the value differs, while the layout hook catches changes made
 * elsewhere.
 */
#include "toolkit/widgets/ui_texture.h"

#include <utility>

#include "engine/base/slot.h"
#include "toolkit/ui_space.h"

namespace skiff {
namespace {

struct LanguageVariants {
  UITexture::VariantLoader load;
};

}  // namespace

UITexture::VariantLoader& UITexture::LanguageVariantLoader() {
  return Slot<LanguageVariants>().load;
}

Texture* UITexture::main_texture() const {
  if (texture_) return texture_;
  return material_ ? material_->main_texture() : nullptr;
}

void UITexture::SetMainTexture(Texture* texture) {
  if (std::exchange(texture_, texture).get() != texture) MarkAsChanged();
}

void UITexture::SetMaterial(Material* material) {
  if (std::exchange(material_, material).get() != material) MarkAsChanged();
}

void UITexture::SetUvRect(Rect rect) {
  if (std::exchange(uv_rect_, rect) != rect) MarkAsChanged();
}

void UITexture::SetBorder(Vector4 border) {
  if (std::exchange(border_, border) != border) MarkAsChanged();
}

std::optional<std::string> UITexture::mutiTexPath() const {
  if (base_path_.empty()) return std::nullopt;
  return base_path_;
}

std::optional<UIBasicSprite::Picture> UITexture::picture() const {
  Texture* texture = main_texture();
  if (!texture && !material_) return std::nullopt;
  // A material may do without a texture, and then fills the widget.
  Vector2 whole = texture ? Vector2(texture->width(), texture->height()) : SizeOf(local_rect());
  // The size is that of the part shown: a 200x100 texture with a UV rect 0.5 wide and 1 high gives
  // 100x100. The absolute value keeps a mirrored rect, with a negative side, from giving a
  // negative size.
  return Picture{.material = material_,
                 .texture = texture,
                 .uv = uv_rect_,
                 .size = whole * glm::abs(SizeOf(uv_rect_)),
                 .border = border_};
}

void UITexture::OnWake() {
  if (base_path_.empty() || !LanguageVariantLoader()) return;
  if (Texture* variant = LanguageVariantLoader()(base_path_)) SetMainTexture(variant);
}

// The texture may be destroyed, be loaded anew or change in the material without our being told.
void UITexture::OnLayout() {
  Texture* texture = main_texture();
  Vector2 size = texture ? Vector2(texture->width(), texture->height()) : Vector2(0);
  // The pair differs for another handle as well as for a new size under the same handle.
  std::pair shown(texture ? texture->handle() : Handle(), size);
  if (std::exchange(shown_, shown) != shown) MarkAsChanged();
}

}  // namespace skiff
