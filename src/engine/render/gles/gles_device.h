// Drawing with OpenGL ES 3.
#pragma once

#include <memory>

#include "engine/render/gles/gl_context.h"
#include "engine/render/render_device.h"

namespace skiff {

std::unique_ptr<RenderDevice> MakeGlesDevice(std::unique_ptr<GlContext> context);

}  // namespace skiff
