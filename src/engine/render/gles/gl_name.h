// Owners of OpenGL objects.
#pragma once

#include <GLES3/gl3.h>

namespace skiff {

// Owns one OpenGL name, generated on construction and deleted on destruction, so both need a
// current context. It cannot be copied, because two owners would delete the same name.
template <void (*kGenerate)(GLsizei, GLuint*), void (*kDelete)(GLsizei, const GLuint*)>
class GlName {
 public:
  GlName() { kGenerate(1, &name_); }
  GlName(const GlName&) = delete;
  GlName& operator=(const GlName&) = delete;
  ~GlName() { kDelete(1, &name_); }

  operator GLuint() const { return name_; }

 private:
  GLuint name_ = 0;
};

using GlBufferName = GlName<glGenBuffers, glDeleteBuffers>;
using GlFramebufferName = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using GlTextureName = GlName<glGenTextures, glDeleteTextures>;
using GlVertexArrayName = GlName<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace skiff
