// A shader with values for its properties: what a ".mat" file becomes.
//
//   {"shader": "Lit/Simple", "renderQueue": 2001,
//    "properties": {"_Color": "#FF8000", "_Alpha": 0.5, "_MainTex_ST": [4, 4, 0, 0],
//                   "_MainTex": {"asset": "Texture/Bricks.png"}}}
//
// The shader is a name, or {"asset": path}. "wrapMode": "Repeat" beside a texture's path makes that
// texture tile. Setting a property that it has set before allocates nothing, and values that are
// not finite are passed over.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace skiff {

class Renderer;

class Material final : public Object {
 public:
  static constexpr std::string_view kMainTexture = "_MainTex";
  static constexpr std::string_view kMainColor = "_Color";

  // Named after the shader. Without one it draws in magenta.
  explicit Material(Shader* shader = nullptr);

  // A new material like this one, with "(Clone)" added to its name.
  Material& Clone() const;
  // Everything but the name.
  void CopyFrom(const Material& other);

  Shader* shader() const { return shader_; }
  void SetShader(Shader* shader) { shader_ = shader; }

  // The shader's until it is set; -1 goes back to that.
  int render_queue() const;
  void SetRenderQueue(int queue) { queue_ = queue; }

  // Whether the shader declares it or the material has set it.
  bool HasProperty(std::string_view name) const;

  // One that is not set reads as the shader's default, or else as 0.
  Vector4 GetVector(std::string_view name) const;
  float GetFloat(std::string_view name) const { return GetVector(name).x; }
  int GetInt(std::string_view name) const { return ToInt(GetFloat(name)); }
  Color GetColor(std::string_view name) const;
  void SetVector(std::string_view name, Vector4 value);
  void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
  void SetInt(std::string_view name, int value) { SetFloat(name, float(value)); }
  void SetColor(std::string_view name, Color c) { SetVector(name, {c.r, c.g, c.b, c.a}); }

  Texture* GetTexture(std::string_view name) const;
  void SetTexture(std::string_view name, Texture* texture);
  // The scale in x and y, the offset in z and w.
  Vector4 GetTextureTiling(std::string_view name) const;
  Vector2 GetTextureScale(std::string_view name) const { return Vector2(GetTextureTiling(name)); }
  Vector2 GetTextureOffset(std::string_view name) const;
  void SetTextureScale(std::string_view name, Vector2 scale);
  void SetTextureOffset(std::string_view name, Vector2 offset);

  Texture* main_texture() const { return GetTexture(kMainTexture); }
  void SetMainTexture(Texture* texture) { SetTexture(kMainTexture, texture); }
  Color color() const { return GetColor(kMainColor); }
  void SetMainColor(Color color) { SetColor(kMainColor, color); }

  // Every texture that it has set and that still exists.
  std::vector<Texture*> Textures() const;

 private:
  friend class Renderer;

  struct NamedVector {
    std::string name;
    Vector4 value{0};
  };
  struct NamedTexture {
    std::string name;
    Ref<Texture> texture;
    Vector4 tiling{1, 1, 0, 0};
  };

  Ref<Shader> shader_;
  int queue_ = -1;
  std::vector<NamedVector> vectors_;
  std::vector<NamedTexture> textures_;

  Handle owner_;       // the renderer whose own instance this is
  bool lent_ = false;  // another renderer was given it, so it outlives its owner
};

}  // namespace skiff
