/*
 * Keeps textures on the device and makes the frame buffers that draw into them. Bind compares
 * size, format and sampling with what it last set, and sends what differs along with the changed
 * rows. GlTarget has Bind give the color texture its storage before attaching it, then adds depths
 * if wanted and clears.
 */
#include "engine/render/gles/gl_texture.h"

#include "engine/base/log.h"

namespace skiff {
namespace {

// Acts on the texture bound to the active unit, so the caller binds first.
void SetSampling(FilterMode filter_mode, TextureWrapMode wrap_mode) {
  GLint filter = filter_mode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
  GLint wrap = wrap_mode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

GLenum LayoutOf(PixelFormat format) { return format == PixelFormat::Alpha8 ? GL_RED : GL_RGBA; }

}  // namespace

void GlTexture::Bind(Texture& texture) {
  glBindTexture(GL_TEXTURE_2D, name_);
  Texture::Rows rows = texture.TakeChangedRows();
  if (texture.width() != width_ || texture.height() != height_ || texture.format() != format_) {
    Allocate(texture);
    // New storage has no contents, so the whole image is due, not just the changed rows.
    rows = {0, texture.image().height()};
  }
  if (rows.first < rows.end) {
    // Whole rows, with the end left out: rows 4 to 6 send two rows, starting at the fourth from
    // zero.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, texture.image().width(), rows.end - rows.first,
                    LayoutOf(format_), GL_UNSIGNED_BYTE, texture.image().row(rows.first));
  }
  // Empty at first, so the first Bind sets the sampling. OpenGL's default filter expects mipmaps,
  // and a texture without them would be incomplete.
  if (std::pair wanted(texture.filter_mode, texture.wrap_mode); sampling_ != wanted) {
    sampling_ = wanted;
    SetSampling(texture.filter_mode, texture.wrap_mode);
  }
}

void GlTexture::Allocate(const Texture& texture) {
  width_ = texture.width();
  height_ = texture.height();
  format_ = texture.format();
  bool alpha_only = format_ == PixelFormat::Alpha8;
  glTexImage2D(GL_TEXTURE_2D, 0, alpha_only ? GL_R8 : GL_RGBA8, width_, height_, 0,
               LayoutOf(format_), GL_UNSIGNED_BYTE, nullptr);
  // A single channel is stored as red and read back as alpha: a byte of 255 reads as (1, 1, 1, 1),
  // and 0 as (1, 1, 1, 0).
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, alpha_only ? GL_ONE : GL_RED);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, alpha_only ? GL_ONE : GL_GREEN);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, alpha_only ? GL_ONE : GL_BLUE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, alpha_only ? GL_RED : GL_ALPHA);
}

GlTarget::GlTarget(RenderTexture& texture, GlTexture& color) {
  color.Bind(texture);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.name(), 0);
  if (texture.has_depth()) {
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, texture.width(), texture.height());
    // OpenGL ES 3 does not filter depths linearly unless it compares them.
    SetSampling(FilterMode::Point, TextureWrapMode::Clamp);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Log::Error("The graphics device cannot draw into the render texture \"" + texture.name() + '"');
  }
  // Clearing obeys the scissor and the depth mask, which an earlier pass may have left narrower or
  // off.
  glScissor(0, 0, texture.width(), texture.height());
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace skiff
