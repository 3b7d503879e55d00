/*
 * Compiles and links a shader into an OpenGL program and looks up its uniforms. The constructor
 * runs Build before FindUniforms, which needs a linked program. A failed stage or link throws, and
 * the constructor logs it. Texture units are assigned once, here, since a program remembers its
 * uniforms.
 */
#include "engine/render/gles/gl_program.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/render/gles/shader_source.h"

namespace skiff {
namespace {

// Shaders and programs are asked alike, through different functions.
void ThrowOnFailure(GLuint object, GLenum status, decltype(glGetShaderiv) get,
                    decltype(glGetShaderInfoLog) get_log) {
  GLint succeeded = GL_FALSE;
  get(object, status, &succeeded);
  if (succeeded) return;
  char message[2048] = "";
  get_log(object, sizeof message, nullptr, message);
  throw std::runtime_error(message);
}

void AttachStage(GLuint program, GLenum type, const std::string& source) {
  GLuint stage = glCreateShader(type);
  const char* text = source.c_str();
  glShaderSource(stage, 1, &text, nullptr);
  glCompileShader(stage);
  glAttachShader(program, stage);
  glDeleteShader(stage);  // it stays for as long as the program does
  // Checked last, so that a throw leaves no stage behind; while attached, the stage can still be
  // asked for its log.
  ThrowOnFailure(stage, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
}

}  // namespace

GlProgram::GlProgram(const Shader& shader) {
  // Caught here because a constructor that throws never gets its destructor run, and that is what
  // deletes the program.
  try {
    Build(shader.definition());
    FindUniforms(shader.definition());
    usable_ = true;
  } catch (const std::runtime_error& failure) {
    Log::Error("Shader \"" + shader.name() + "\" does not compile: " + failure.what());
  }
}

void GlProgram::Build(const ShaderDefinition& shader) {
  AttachStage(name_, GL_VERTEX_SHADER, VertexSource(shader));
  AttachStage(name_, GL_FRAGMENT_SHADER, FragmentSource(shader));
  glLinkProgram(name_);
  ThrowOnFailure(name_, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
}

void GlProgram::FindUniforms(const ShaderDefinition& shader) {
  // Gives -1 for a name the linked program does not use. Setting a uniform at -1 does nothing, so
  // callers need no check.
  auto find = [this](const std::string& name) { return glGetUniformLocation(name_, name.c_str()); };
  model = find("u_model");
  view_projection = find("u_view_projection");
  camera_position = find("u_camera_position");
  time = find("u_time");
  lightmap_tiling = find("u_lightmap_st");
  has_lightmap = find("u_has_lightmap");
  // Even a -1 is kept, so that the indices match the shader's properties.
  for (const auto& property : shader.properties) properties.push_back(find(property.name));

  // glUniform1i writes to the program in use.
  Use();
  glUniform1i(find("u_lightmap"), kLightmapUnit);
  glUniform1i(find("u_camera_depth"), kDepthUnit);
  for (const auto& sampler : shader.samplers) {
    // The size is the sampler's index, as one tiling is added per round: the first sampler gets
    // unit 2, the next unit 3.
    glUniform1i(find(sampler.name), kFirstMaterialUnit + GLint(tilings.size()));
    tilings.push_back(find(sampler.name + "_ST"));
  }
}

}  // namespace skiff
