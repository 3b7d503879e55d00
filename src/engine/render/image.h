// Pixels in memory, and their PNG and JPEG forms. Any thread.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/base/math.h"

namespace skiff {

enum class PixelFormat {
  Rgba8,
  Alpha8,  // reads as white with that alpha
};

// Rows run from the bottom up, as texture coordinates do, and have no padding.
class Image {
 public:
  static constexpr int kMaxSide = 8192;
  // Throws `std::invalid_argument` for a side below 0 or above `kMaxSide`.
  static void CheckSize(int width, int height);

  // PNG, JPEG or TGA. Throws `FormatError`, also for an image that is too large.
  static Image Decode(BytesView encoded);

  Image() = default;
  // Every byte is 0.
  Image(int width, int height, PixelFormat format = PixelFormat::Rgba8);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return pixels_.empty(); }
  PixelFormat format() const { return format_; }
  int bytes_per_pixel() const { return format_ == PixelFormat::Rgba8 ? 4 : 1; }

  uint8_t* row(int y) { return pixels_.data() + size_t(y) * width_ * bytes_per_pixel(); }
  const uint8_t* row(int y) const {
    return pixels_.data() + size_t(y) * width_ * bytes_per_pixel();
  }

  // Outside the image, reading gives the nearest pixel and writing does nothing.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color color);
  void Fill(Color color);

  // These throw for an empty image.
  Bytes EncodePng() const;
  Bytes EncodeJpeg(int quality = 75) const;

 private:
  int width_ = 0;
  int height_ = 0;
  PixelFormat format_ = PixelFormat::Rgba8;
  std::vector<uint8_t> pixels_;
};

}  // namespace skiff
