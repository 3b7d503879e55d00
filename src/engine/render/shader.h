// A GLSL ES 3 program with its drawing state: what a ".shader" file becomes.
//
//   name Effects/Glow                   // what `Find` knows it by
//   queue 3000                          // 2000 unless given
//   blend SrcAlpha OneMinusSrcAlpha     // off unless given
//   depth_write off
//   depth_test LessEqual                // or Less, Equal, Greater, Always
//   cull off                            // or back, front; a front face runs clockwise
//   property _Color 1 1 1 1             // a uniform of one to four floats, with its default
//   texture _MainTex white              // a sampler; white or black while a material has none
//
//   #fragment
//   void main() { o_color = texture(_MainTex, v_uv) * v_color * _Color; }
//
// Properties and textures are declared for you, each texture with "_ST" (scale in xy, offset in zw)
// beside it, as are those of gles/shader_source.cpp. Without a "#vertex" section the usual one is
// supplied, which hands on v_uv, v_color, v_normal (in the world), v_local (the position in the
// mesh), v_clip (in clip space) and v_lightmap_uv.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/object.h"

namespace skiff {

namespace RenderQueue {
inline constexpr int kOpaque = 2000;
inline constexpr int kLastOpaque = 2500;  // later queues are drawn from back to front
inline constexpr int kTransparent = 3000;
}  // namespace RenderQueue

enum class BlendFactor {
  Zero,
  One,
  SrcColor,
  OneMinusSrcColor,
  SrcAlpha,
  OneMinusSrcAlpha,
  DstColor,
  OneMinusDstColor,
};
enum class DepthTest { Less, LessEqual, Equal, Greater, Always };
enum class CullMode { Off, Back, Front };

struct DrawState {
  BlendFactor source = BlendFactor::One;
  BlendFactor destination = BlendFactor::Zero;
  DepthTest depth_test = DepthTest::LessEqual;
  CullMode cull = CullMode::Back;
  bool depth_write = true;

  bool operator==(const DrawState&) const = default;
};

struct ShaderDefinition {
  struct Property {
    std::string name;
    int size;
    Vector4 fallback;
  };
  struct Sampler {
    std::string name;
    bool white;
  };
  struct Stage {
    std::string code;
    int first_line = 0;  // in the file; 0 when the file has no such section
  };

  // Throws `FormatError`, which names the line.
  static ShaderDefinition Parse(std::string_view text);

  std::string name;
  int queue = RenderQueue::kOpaque;
  DrawState state;
  std::vector<Property> properties;
  std::vector<Sampler> samplers;
  Stage vertex;
  Stage fragment;
};

class Shader final : public Object {
 public:
  // A new shader that `Find` then knows. Throws `FormatError`.
  static Shader& Load(std::string_view text);
  // The newest loaded shader of that name, else the one among the package's built-in resources
  // (any file below "Shaders"), else null.
  static Shader* Find(std::string_view name);

  explicit Shader(ShaderDefinition definition) : definition_(std::move(definition)) {}

  // The name that the file declares, not the file's own.
  const std::string& name() const override { return definition_.name; }
  const ShaderDefinition& definition() const { return definition_; }

  // Null when it declares none of that name.
  const ShaderDefinition::Property* FindProperty(std::string_view name) const;
  const ShaderDefinition::Sampler* FindSampler(std::string_view name) const;

  // False when the device cannot compile it. That is logged once, and it draws in magenta.
  bool IsSupported();

 private:
  ShaderDefinition definition_;
};

}  // namespace skiff
