// An image that materials can draw with: what a ".png", ".jpg" or ".tga" file becomes. Its pixels
// stay in memory, and what has changed goes to the graphics device when it is next drawn.
#pragma once

#include "engine/render/image.h"
#include "engine/scene/object.h"

namespace skiff {

enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Repeat, Clamp };

class Texture : public Object {
 public:
  // From `first` up to but excluding `end`.
  struct Rows {
    int first = 0;
    int end = 0;
  };

  // One pixel each, shared by all.
  static Texture& White();
  static Texture& TransparentBlack();

  explicit Texture(Image image = {});
  Texture(int width, int height, PixelFormat format = PixelFormat::Rgba8);

  virtual int width() const { return image_.width(); }
  virtual int height() const { return image_.height(); }
  PixelFormat format() const { return image_.format(); }

  const Image& image() const { return image_; }
  // Of any size.
  void SetImage(Image image);
  // Takes the size of the encoded image. False, with nothing changed, when it cannot be decoded.
  bool LoadImage(BytesView encoded);
  // For writing the pixels of these rows now, and no others.
  Image& EditRows(int first, int count);
  Image& Edit() { return EditRows(0, image_.height()); }
  // Keeps each pixel that still fits at its x and y; new ones are 0.
  void Resize(int width, int height);

  Color GetPixel(int x, int y) const { return image_.GetPixel(x, y); }
  void SetPixel(int x, int y, Color color) { EditRows(y, 1).SetPixel(x, y, color); }
  // As a shader would sample it: (0, 0) is the bottom-left corner of the bottom-left pixel.
  Color GetPixelBilinear(float u, float v) const;

  // For the graphics device: the rows changed since the last call.
  Rows TakeChangedRows();

  FilterMode filter_mode = FilterMode::Bilinear;
  TextureWrapMode wrap_mode = TextureWrapMode::Clamp;

 private:
  Image image_;
  Rows changed_;
};

}  // namespace skiff
