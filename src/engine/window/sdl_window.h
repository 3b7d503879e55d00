// A window of the desktop, through SDL.
#pragma once

#include <memory>
#include <string>

#include "engine/render/gles/gl_context.h"

namespace skiff {

// The window stays open, and its events come in, for as long as the context lives.
std::unique_ptr<GlContext> OpenSdlWindow(const std::string& title);

}  // namespace skiff
