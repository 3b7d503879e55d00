/*
 * Joins fixed GLSL text with declarations generated from a shader's definition. Both stages open
 * with the same declarations, so a uniform has the same type and precision in each, which linking
 * needs. The values handed between the stages are also written once and take their direction from
 * the replacement of "@". The usual vertex function follows the declarations because it reads
 * `_MainTex_ST` and the inputs, and GLSL wants names declared before use.
 */
#include "engine/render/gles/shader_source.h"

#include <fmt/core.h>

#include "engine/base/text.h"

namespace skiff {
namespace {

// The text starts right behind the opening parenthesis, because GLSL ES wants `#version` on the
// very first line. Both sources must therefore begin with this string.
constexpr const char* kUniforms = R"(#version 300 es
precision highp float;
precision highp sampler2D;
uniform mat4 u_model;            // from the mesh to the world
uniform mat4 u_view_projection;  // from the world to clip space
uniform vec3 u_camera_position;
uniform float u_time;            // game time in seconds
uniform sampler2D u_lightmap;    // white for a renderer without one
uniform vec4 u_lightmap_st;
uniform bool u_has_lightmap;
uniform sampler2D u_camera_depth;  // in red: 0 at the near plane, 1 at the far one
)";

// These locations are the values of `VertexAttribute`, from `kPosition` = 0 to `kLightmapUv` = 4.
// Change the two together.
constexpr const char* kVertexInputs = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec3 a_normal;
layout(location = 4) in vec2 a_lightmap_uv;
)";

// "@" stands for "out" in the vertex stage and for "in" in the fragment stage.
constexpr const char* kHandedOn = R"(
@ vec2 v_uv;
@ vec4 v_color;
@ vec3 v_normal;
@ vec3 v_local;
@ vec4 v_clip;
@ vec2 v_lightmap_uv;
)";

// A vertex stage of a shader's own can call it too, with a position that it has moved.
constexpr const char* kUsualVertex = R"(
void UsualVertex(vec3 position) {
  v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
  v_color = a_color;
  mat3 m = mat3(u_model);
  v_normal = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1])) * a_normal;
  v_normal *= sign(determinant(m));
  v_local = position;
  v_clip = u_view_projection * (u_model * vec4(position, 1.0));
  v_lightmap_uv = a_lightmap_uv * u_lightmap_st.xy + u_lightmap_st.zw;
  gl_Position = v_clip;
}
)";

std::string Declarations(const ShaderDefinition& shader) {
  // Indexed by size - 1, so a property's size must be 1 to 4: a size of 3 gives "vec3".
  constexpr const char* kTypes[] = {"float", "vec2", "vec3", "vec4"};
  std::string code = kUniforms;
  for (const auto& property : shader.properties) {
    code += fmt::format("uniform {} {};\n", kTypes[property.size - 1], property.name);
  }
  bool has_main_texture = false;
  for (const auto& sampler : shader.samplers) {
    // A sampler "_MainTex" also gets the uniform "_MainTex_ST", for its scale and offset.
    code += fmt::format("uniform sampler2D {0};\nuniform vec4 {0}_ST;\n", sampler.name);
    has_main_texture |= sampler.name == "_MainTex";
  }
  // `UsualVertex` reads this name in each shader, so one without the texture would not compile.
  // Scale 1 and offset 0 leave the coordinates as they are.
  if (!has_main_texture) code += "const vec4 _MainTex_ST = vec4(1.0, 1.0, 0.0, 0.0);\n";
  return code;
}

// The compiler's messages then give the lines of the file.
std::string Numbered(const ShaderDefinition::Stage& stage) {
  return fmt::format("#line {}\n{}", stage.first_line, stage.code);
}

}  // namespace

std::string VertexSource(const ShaderDefinition& shader) {
  // A first line of 0 means that the shader brings no vertex stage, and gets a `main` that only
  // calls `UsualVertex`.
  return Declarations(shader) + kVertexInputs + ReplaceAll(kHandedOn, "@", "out") + kUsualVertex +
         (shader.vertex.first_line ? Numbered(shader.vertex)
                                   : "void main() { UsualVertex(a_position); }\n");
}

std::string FragmentSource(const ShaderDefinition& shader) {
  return Declarations(shader) + ReplaceAll(kHandedOn, "@", "in") + "out vec4 o_color;\n" +
         Numbered(shader.fragment);
}

}  // namespace skiff
