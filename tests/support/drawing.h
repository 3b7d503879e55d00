// For tests of what is drawn, on any `EngineTest`:
//
//   UseBuiltInResources();
//   ...build the scene...
//   Step();
//   Picture picture = TakePicture();
//   EXPECT_THAT(picture.At(10, 20), IsColor({1, 0, 0}));
//
// With SKIFF_PICTURES set to a folder, each picture is saved there under the name of its test.
#pragma once

#include <gmock/gmock.h>

#include "engine/render/image.h"

namespace skiff {

class RenderTexture;

// Puts the checkout's "resources" and the default font into the running engine's package, beside
// what is there.
void UseBuiltInResources();

class Picture {
 public:
  explicit Picture(Image image);

  const Image& image() const { return image_; }
  // In pixels from the bottom-left corner, as screen points are.
  Color At(int x, int y) const { return image_.GetPixel(x, y); }

  // How many pixels, of the whole picture or of a part, are of that colour.
  int Count(Color color, float tolerance = 0.02f) const;
  int Count(Color color, Rect area, float tolerance = 0.02f) const;

 private:
  Image image_;
};

// The last frame. The first picture of an engine opens the surface off screen and draws the scene
// as it stands; from then on each step really draws.
Picture TakePicture();
// What has been drawn into it since `Display::OpenOffScreen` or the first picture.
Picture TakePicture(RenderTexture& texture);

// Each of the four parts is within `tolerance`.
testing::Matcher<Color> IsColor(Color expected, float tolerance = 0.02f);

void PrintTo(const Color& color, std::ostream* out);

}  // namespace skiff
