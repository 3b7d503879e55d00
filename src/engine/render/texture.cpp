/*
 * Keeps pixels in memory along with one span of rows awaiting the graphics device. SetImage marks
 * the whole height, EditRows widens the span, and TakeChangedRows hands it over and empties it.
 * Bilinear sampling reads the same image through Between, once for each axis.
 */
#include "engine/render/texture.h"

#include <cmath>
#include <utility>

#include "engine/base/slot.h"
#include "engine/content/asset.h"

namespace skiff {
namespace {

const AssetFormat kImageFormat({".png", ".jpg", ".jpeg", ".tga"},
                               [](const AssetFile& file) -> Object& {
                                 return Create<Texture>(Image::Decode(file.bytes));
                               });

struct PlainTextures {
  Ref<Texture> white;
  Ref<Texture> transparent_black;
};

// Makes the texture on first use, and again if it was destroyed, since the Ref then reads null.
Texture& Plain(Ref<Texture>& texture, const char* name, Color color) {
  if (!texture) {
    texture = &Create<Texture>(1, 1);
    texture->SetName(name);
    texture->SetPixel(0, 0, color);
  }
  return *texture;
}

// The two pixels that a coordinate lies between, along a side of `size` pixels.
struct Between {
  Between(float coordinate, int size, TextureWrapMode mode) {
    // Converting NaN or infinity to int is undefined.
    if (!std::isfinite(coordinate)) coordinate = 0;
    bool repeat = mode == TextureWrapMode::Repeat;
    // Pixel centres lie at halves, hence the - 0.5. With size 4, coordinate 0.5 gives place 1.5:
    // pixels 1 and 2, fraction 0.5. Coordinate 0 gives -0.5: low -1 and high 0, which Repeat turns
    // into 3 and 0.
    float place =
        (repeat ? glm::fract(coordinate) : std::clamp(coordinate, 0.f, 1.f)) * size - 0.5f;
    low = int(std::floor(place));
    high = low + 1;
    fraction = place - low;
    if (repeat && size > 0) {
      low = (low + size) % size;
      high %= size;
    }
  }

  int low;
  int high;
  float fraction;
};

}  // namespace

Texture& Texture::White() { return Plain(Slot<PlainTextures>().white, "White", {1, 1, 1, 1}); }

Texture& Texture::TransparentBlack() {
  return Plain(Slot<PlainTextures>().transparent_black, "TransparentBlack", {0, 0, 0, 0});
}

Texture::Texture(Image image) { SetImage(std::move(image)); }

Texture::Texture(int width, int height, PixelFormat format)
    : Texture(Image(width, height, format)) {}

void Texture::SetImage(Image image) {
  image_ = std::move(image);
  changed_ = {0, image_.height()};
}

bool Texture::LoadImage(BytesView encoded) {
  try {
    // Decode throws before SetImage is reached, so a FormatError leaves the pixels and the span
    // alone.
    SetImage(Image::Decode(encoded));
    return true;
  } catch (const FormatError&) {
    return false;
  }
}

Image& Texture::EditRows(int first, int count) {
  // Summed in 64 bits, so that a large count cannot overflow.
  int end = int(std::clamp<int64_t>(int64_t(first) + count, 0, image_.height()));
  first = std::max(first, 0);
  if (first < end) {
    // An empty span is replaced, as joining it would pull in row 0. Otherwise one span covers
    // both: 2 to 4 joined with 8 to 9 becomes 2 to 9.
    changed_ = changed_.first == changed_.end
                   ? Rows{first, end}
                   : Rows{std::min(first, changed_.first), std::max(end, changed_.end)};
  }
  return image_;
}

void Texture::Resize(int width, int height) {
  Image resized(width, height, format());
  int kept_bytes = std::min(width, image_.width()) * image_.bytes_per_pixel();
  for (int y = 0; y < std::min(height, image_.height()); ++y) {
    std::copy_n(image_.row(y), kept_bytes, resized.row(y));
  }
  SetImage(std::move(resized));
}

Color Texture::GetPixelBilinear(float u, float v) const {
  Between x(u, image_.width(), wrap_mode);
  Between y(v, image_.height(), wrap_mode);
  auto along = [&](int row) {
    return Lerp(GetPixel(x.low, row), GetPixel(x.high, row), x.fraction);
  };
  return Lerp(along(y.low), along(y.high), y.fraction);
}

Texture::Rows Texture::TakeChangedRows() { return std::exchange(changed_, {}); }

}  // namespace skiff
