// A shader as the device holds it: compiled, with the places of its uniforms.
#pragma once

#include <vector>

#include "engine/render/gles/gl_name.h"
#include "engine/render/shader.h"

namespace skiff {

class GlProgram {
 public:
  // A material's textures take the units from `kFirstMaterialUnit` on, in the shader's order.
  enum TextureUnit { kLightmapUnit, kDepthUnit, kFirstMaterialUnit };

  // A failure is logged, and leaves it not `usable`.
  explicit GlProgram(const Shader& shader);
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram() { glDeleteProgram(name_); }

  bool usable() const { return usable_; }
  void Use() const { glUseProgram(name_); }

  GLint model = -1;
  GLint view_projection = -1;
  GLint camera_position = -1;
  GLint time = -1;
  GLint lightmap_tiling = -1;
  GLint has_lightmap = -1;
  // In the order of the shader's properties, and of its samplers.
  std::vector<GLint> properties;
  std::vector<GLint> tilings;

 private:
  void Build(const ShaderDefinition& shader);
  void FindUniforms(const ShaderDefinition& shader);

  GLuint name_ = glCreateProgram();
  bool usable_ = false;
};

}  // namespace skiff
