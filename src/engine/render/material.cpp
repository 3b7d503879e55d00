/*
 * Keeps the values that a material has set in two lists, one of vectors and one of textures, and
 * searches them by name. What is not set falls back to the shader's default. A name that ends in
 * "_ST" stands for the tiling inside a texture's entry, so `SetVector` and the scale and offset
 * setters change the same value.
 */
#include "engine/render/material.h"

#include <cmath>

namespace skiff {
namespace {

constexpr std::string_view kTilingSuffix = "_ST";

// Gives a pointer into the list, or null. Adding to the list can make it invalid.
template <class List>
auto* Find(List& list, std::string_view name) {
  auto found =
      std::find_if(list.begin(), list.end(), [&](auto& item) { return item.name == name; });
  return found == list.end() ? nullptr : &*found;
}

template <class T>
T& FindOrAdd(std::vector<T>& list, std::string_view name) {
  T* found = Find(list, name);
  // Only the name is given; the other members take their defaults, so a new texture entry has the
  // tiling (1, 1, 0, 0).
  return found ? *found : list.emplace_back(T{std::string(name)});
}

bool IsFinite(Vector4 value) { return skiff::IsFinite(Vector3(value)) && std::isfinite(value.w); }

std::string_view TiledTexture(std::string_view name) {
  // The name must end in the suffix, as both callers check: "_MainTex_ST" gives "_MainTex". For a
  // shorter name the subtraction would wrap round.
  return name.substr(0, name.size() - kTilingSuffix.size());
}

}  // namespace

Material::Material(Shader* shader) : shader_(shader) {
  if (shader) SetName(shader->name());
}

Material& Material::Clone() const {
  Material& clone = Create<Material>();
  clone.CopyFrom(*this);
  clone.SetName(name() + "(Clone)");
  return clone;
}

void Material::CopyFrom(const Material& other) {
  // `owner_` and `lent_` stay as they are, so a copy of a renderer's own instance does not become
  // that renderer's.
  shader_ = other.shader_;
  queue_ = other.queue_;
  vectors_ = other.vectors_;
  textures_ = other.textures_;
}

int Material::render_queue() const {
  if (queue_ != -1) return queue_;
  return shader_ ? shader_->definition().queue : RenderQueue::kOpaque;
}

bool Material::HasProperty(std::string_view name) const {
  return Find(vectors_, name) || Find(textures_, name) ||
         (shader_ && (shader_->FindProperty(name) || shader_->FindSampler(name)));
}

Vector4 Material::GetVector(std::string_view name) const {
  if (auto* set = Find(vectors_, name)) return set->value;
  // Comes before the shader's properties, so a texture without an entry reads as (1, 1, 0, 0) and
  // not as 0.
  if (name.ends_with(kTilingSuffix)) return GetTextureTiling(TiledTexture(name));
  auto* declared = shader_ ? shader_->FindProperty(name) : nullptr;
  return declared ? declared->fallback : Vector4(0);
}

Color Material::GetColor(std::string_view name) const {
  Vector4 value = GetVector(name);
  return {value.x, value.y, value.z, value.w};
}

void Material::SetVector(std::string_view name, Vector4 value) {
  // One bad part drops the whole vector, and the former value stays.
  if (!IsFinite(value)) return;
  if (name.ends_with(kTilingSuffix)) {
    // May add an entry that has a tiling but no texture yet.
    FindOrAdd(textures_, TiledTexture(name)).tiling = value;
  } else {
    FindOrAdd(vectors_, name).value = value;
  }
}

Texture* Material::GetTexture(std::string_view name) const {
  auto* set = Find(textures_, name);
  return set ? set->texture.get() : nullptr;
}

void Material::SetTexture(std::string_view name, Texture* texture) {
  // Keeps the entry's tiling. Setting null empties the texture but leaves the entry.
  FindOrAdd(textures_, name).texture = texture;
}

Vector4 Material::GetTextureTiling(std::string_view name) const {
  auto* set = Find(textures_, name);
  return set ? set->tiling : Vector4(1, 1, 0, 0);
}

Vector2 Material::GetTextureOffset(std::string_view name) const {
  Vector4 tiling = GetTextureTiling(name);
  return {tiling.z, tiling.w};
}

void Material::SetTextureScale(std::string_view name, Vector2 scale) {
  // Carries the offset over: a scale of (2, 2) on (1, 1, 0.5, 0) gives (2, 2, 0.5, 0).
  Vector4 tiling(scale, GetTextureOffset(name));
  if (IsFinite(tiling)) FindOrAdd(textures_, name).tiling = tiling;
}

void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
  Vector4 tiling(GetTextureScale(name), offset);
  if (IsFinite(tiling)) FindOrAdd(textures_, name).tiling = tiling;
}

std::vector<Texture*> Material::Textures() const {
  std::vector<Texture*> found;
  for (const NamedTexture& set : textures_) {
    // Passes over entries with only a tiling and those whose texture is gone.
    if (set.texture) found.push_back(set.texture);
  }
  return found;
}

}  // namespace skiff
