/*
 * Chooses where frames are drawn by replacing the graphics device, and reads the screen texture
 * back for screenshots.
 */
#include "engine/window/display.h"

#include "engine/base/files.h"
#include "engine/render/gles/gles_device.h"
#include "engine/render/graphics.h"
#include "engine/render/null/null_device.h"
#include "engine/window/sdl_window.h"

namespace skiff::Display {

// In both, the device in use goes first, while its context is still the current one.

void OpenWindow(const std::string& title) {
  Graphics::SetDevice(nullptr);
  Graphics::SetDevice(MakeGlesDevice(OpenSdlWindow(title)));
}

void OpenOffScreen() {
  Graphics::SetDevice(nullptr);
  Graphics::SetDevice(MakeGlesDevice(GlContext::OffScreen()));
}

Image Screenshot() {
  // Only a `NullDevice` is replaced, so a screenshot leaves an open window alone.
  if (dynamic_cast<NullDevice*>(&Graphics::Device())) {
    OpenOffScreen();
    Graphics::DrawFrame();
  }
  Image image = Graphics::ScreenTexture().ReadPixels();
  for (int y = 0; y < image.height(); ++y) {
    // A pixel is four bytes with alpha last, so the alpha of pixel 2 is byte 11 of its row.
    for (int x = 0; x < image.width(); ++x) image.row(y)[4 * x + 3] = 255;
  }
  return image;
}

void SaveScreenshot(const std::string& path) { ReplaceFile(path, Screenshot().EncodePng()); }

}  // namespace skiff::Display
