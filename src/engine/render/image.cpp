/*
 * Stores pixels in one block with the bottom row first, and converts them to and from image files.
 * Files are decoded and encoded from the top down, so `Decode` and `RowsForEncoding` each turn the
 * rows over. Both ways of making a sized image hold the sides to `kMaxSide` before memory is taken
 * for the pixels.
 */
#include "engine/render/image.h"

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <climits>
#include <memory>

namespace skiff {
namespace {

constexpr int kChannels = 4;

// The 0.5 rounds to the nearest: 0.5 gives 127.5 + 0.5 = 128. Parts outside 0 to 1 end at 0 or
// 255.
uint8_t ToByte(float part) { return uint8_t(std::clamp(ToInt(part * 255.0 + 0.5), 0, 255)); }

// The decoder knows more formats than content needs; each would be more code for a bad file to
// reach. TGA has no signature, only a colour-map flag and an image type.
bool IsSupportedFormat(BytesView bytes) {
  if (bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8")) return true;
  // A TGA header takes 18 bytes, so a file needs more than that. The two small values keep other
  // formats out: a GIF has "I", which is 73, as its second byte.
  return bytes.size() > 18 && uint8_t(bytes[1]) <= 1 && uint8_t(bytes[2]) <= 11;
}

// As the encoders take them: four channels, from the top down.
std::vector<uint8_t> RowsForEncoding(const Image& image) {
  if (image.empty()) throw std::invalid_argument("an empty image cannot be encoded");
  size_t width = image.width();
  // Starting at 255 makes the colour white, so an `Alpha8` image has only its fourth bytes left to
  // write.
  std::vector<uint8_t> rows(width * image.height() * kChannels, 255);
  uint8_t* out = rows.data();
  for (int y = image.height() - 1; y >= 0; --y, out += width * kChannels) {
    if (image.format() == PixelFormat::Rgba8) {
      std::memcpy(out, image.row(y), width * kChannels);
    } else {
      for (size_t x = 0; x < width; ++x) out[x * kChannels + 3] = image.row(y)[x];
    }
  }
  return rows;
}

// The encoder may call this several times for one image, so each piece is added behind the last.
void AppendTo(void* bytes, void* piece, int size) {
  static_cast<Bytes*>(bytes)->append(static_cast<const char*>(piece), size);
}

}  // namespace

void Image::CheckSize(int width, int height) {
  // A side of 0 passes and makes an empty image.
  if (std::min(width, height) < 0 || std::max(width, height) > kMaxSide) {
    throw std::invalid_argument(
        fmt::format("an image cannot be {} by {}: the most is {} a side", width, height, kMaxSide));
  }
}

Image Image::Decode(BytesView encoded) {
  auto* bytes = reinterpret_cast<const stbi_uc*>(encoded.data());
  // The decoder takes an `int`; a larger size would turn negative without the limit.
  int size = int(std::min<size_t>(encoded.size(), INT_MAX));
  int width, height, channels;
  // This reads only the header, so an oversized image is refused before its pixels are decoded.
  if (!IsSupportedFormat(encoded) ||
      !stbi_info_from_memory(bytes, size, &width, &height, &channels)) {
    throw FormatError("not a PNG, JPEG or TGA image");
  }
  if (std::max(width, height) > kMaxSide) {
    throw FormatError(fmt::format("an image of {} by {} is too large", width, height));
  }
  // Asks for four channels whatever the file has; `channels` receives the file's own number. The
  // pointer frees the pixels also when making the `Image` throws.
  std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(bytes, size, &width, &height, &channels, kChannels), stbi_image_free);
  if (!pixels) throw FormatError("the image is damaged");

  Image image(width, height);
  size_t row_size = size_t(width) * kChannels;
  for (int y = 0; y < height; ++y) {
    // With a height of 3, decoded row 0 goes to row 2 and row 2 to row 0.
    std::memcpy(image.row(height - 1 - y), pixels.get() + y * row_size, row_size);
  }
  return image;
}

Image::Image(int width, int height, PixelFormat format)
    : width_(width), height_(height), format_(format) {
  // Must come before the `resize`, where a negative side would turn into a huge unsigned size.
  CheckSize(width, height);
  pixels_.resize(size_t(width) * height * bytes_per_pixel());
}

Color Image::GetPixel(int x, int y) const {
  // Without this, the clamps below could get an upper bound of -1, which `std::clamp` does not
  // allow.
  if (empty()) return {0, 0, 0, 0};
  const uint8_t* pixel =
      row(std::clamp(y, 0, height_ - 1)) + std::clamp(x, 0, width_ - 1) * bytes_per_pixel();
  if (format_ == PixelFormat::Alpha8) return {1, 1, 1, pixel[0] / 255.0f};
  return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Image::SetPixel(int x, int y, Color color) {
  if (x < 0 || x >= width_ || y < 0 || y >= height_) return;
  uint8_t* pixel = row(y) + x * bytes_per_pixel();
  if (format_ == PixelFormat::Rgba8) {
    // Moves `pixel` on to the alpha byte. In `Alpha8` the pixel's only byte is already that.
    for (float part : {color.r, color.g, color.b}) *pixel++ = ToByte(part);
  }
  *pixel = ToByte(color.a);
}

void Image::Fill(Color color) {
  if (empty()) return;
  for (int x = 0; x < width_; ++x) SetPixel(x, 0, color);
  // Colours are converted for the bottom row only; the others are copies of its bytes.
  for (int y = 1; y < height_; ++y) std::memcpy(row(y), row(0), width_ * bytes_per_pixel());
}

Bytes Image::EncodePng() const {
  Bytes encoded;
  // The temporary rows live until the call returns, and by then `AppendTo` has copied all the
  // output.
  if (!stbi_write_png_to_func(AppendTo, &encoded, width_, height_, kChannels,
                              RowsForEncoding(*this).data(), width_ * kChannels)) {
    throw std::runtime_error("the image could not be encoded as PNG");
  }
  return encoded;
}

Bytes Image::EncodeJpeg(int quality) const {
  Bytes encoded;
  // JPEG has no alpha and the encoder passes over the fourth channel, so an `Alpha8` image comes
  // out plain white.
  if (!stbi_write_jpg_to_func(AppendTo, &encoded, width_, height_, kChannels,
                              RowsForEncoding(*this).data(), std::clamp(quality, 1, 100))) {
    throw std::runtime_error("the image could not be encoded as JPEG");
  }
  return encoded;
}

}  // namespace skiff
