// Textures and render textures as the device holds them. Making one disturbs the binding of the
// active texture unit.
#pragma once

#include <optional>
#include <utility>

#include "engine/render/gles/gl_name.h"
#include "engine/render/render_texture.h"

namespace skiff {

class GlTexture {
 public:
  // To the active unit, brought up to date.
  void Bind(Texture& texture);

  GLuint name() const { return name_; }

 private:
  void Allocate(const Texture& texture);

  GlTextureName name_;
  int width_ = 0;
  int height_ = 0;
  PixelFormat format_ = PixelFormat::Rgba8;
  std::optional<std::pair<FilterMode, TextureWrapMode>> sampling_;
};

// What draws into a render texture: a frame buffer, and its depths when it has them.
class GlTarget {
 public:
  // It starts out transparent, and is left bound.
  GlTarget(RenderTexture& texture, GlTexture& color);

  GLuint framebuffer() const { return framebuffer_; }
  GLuint depth() const { return depth_; }

 private:
  GlFramebufferName framebuffer_;
  GlTextureName depth_;
};

}  // namespace skiff
