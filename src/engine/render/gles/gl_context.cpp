/*
 * Opens an OpenGL ES 3 context with no window, on EGL's surfaceless Mesa platform. OffScreen has
 * Open set up the display, the API and the context in turn, and turns a failure into an exception;
 * the destructor then releases what had been reached.
 */
#include "engine/render/gles/gl_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/core.h>

#include <stdexcept>

namespace skiff {
namespace {

class OffScreenContext final : public GlContext {
 public:
  ~OffScreenContext() override {
    if (context_ != EGL_NO_CONTEXT) {
      // A context that is still current would merely be marked for destruction.
      eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
      eglDestroyContext(display_, context_);
    }
    if (display_ != EGL_NO_DISPLAY) eglTerminate(display_);
    eglReleaseThread();
  }

  bool Open() {
    display_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (!eglInitialize(display_, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_ES_API)) return false;
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    // No config is named, since the context is made current without a surface.
    context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    return context_ != EGL_NO_CONTEXT &&
           eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_);
  }

 private:
  EGLDisplay display_ = EGL_NO_DISPLAY;
  EGLContext context_ = EGL_NO_CONTEXT;
};

}  // namespace

std::unique_ptr<GlContext> GlContext::OffScreen() {
  auto context = std::make_unique<OffScreenContext>();
  if (!context->Open()) {
    // The error is read before unwinding destroys `context`, whose own EGL calls would replace it.
    throw std::runtime_error(
        fmt::format("cannot draw off screen with OpenGL ES 3: EGL error {:#x}", eglGetError()));
  }
  return context;
}

}  // namespace skiff
