// A texture that cameras and blits draw into. Its pixels live on the graphics device only, so
// `image()` is empty. A ".rendertexture" file becomes one: {"width": 320, "height": 180}.
#pragma once

#include "engine/render/texture.h"

namespace skiff {

class RenderTexture final : public Texture {
 public:
  // Throws for a side below 1 or above `Image::kMaxSide`.
  RenderTexture(int width, int height, bool has_depth = true);

  int width() const override { return width_; }
  int height() const override { return height_; }
  bool has_depth() const { return has_depth_; }

  // What has been drawn into it. Slow: it waits for the device.
  Image ReadPixels();

  // How many passes have drawn into it.
  uint32_t pass_count() const { return pass_count_; }
  void CountPass() { ++pass_count_; }

 private:
  int width_;
  int height_;
  bool has_depth_;
  uint32_t pass_count_ = 0;
};

// A render texture on loan from a pool, with whatever its last user left in it.
class TemporaryTexture {
 public:
  TemporaryTexture(int width, int height, bool has_depth = false);
  TemporaryTexture(const TemporaryTexture&) = delete;
  TemporaryTexture& operator=(const TemporaryTexture&) = delete;
  ~TemporaryTexture();

  RenderTexture& operator*() const { return *texture_; }
  RenderTexture* operator->() const { return texture_; }

 private:
  RenderTexture* texture_;
};

}  // namespace skiff
