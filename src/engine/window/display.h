// Where the frames go: a window, a surface off screen, or, until one of these is opened, nowhere.
// What is opened lasts as long as the engine. Failures throw `std::runtime_error`.
#pragma once

#include <stdexcept>
#include <string>

#include "engine/render/image.h"

namespace skiff::Display {

// What `OpenWindow` throws when there is no display to open it on.
struct NoDisplay : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A resizable window of the size of the host's screen, which follows it from then on. Its events go
// to `Input`; its focus, minimising and closing to `Engine::SetFocused`, `SetPaused` and `Quit`.
// They are read in each `Engine::Step`, so keep stepping while paused.
void OpenWindow(const std::string& title);

// Real drawing that needs no window system.
void OpenOffScreen();

// The last frame, opaque. When nothing is open, this opens the surface off screen and draws the
// scene as it stands.
Image Screenshot();
// As PNG.
void SaveScreenshot(const std::string& path);

}  // namespace skiff::Display
