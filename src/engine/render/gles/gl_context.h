// An OpenGL ES 3 context that is current on the main thread for as long as it lives.
#pragma once

#include <memory>

namespace skiff {

class GlContext {
 public:
  // One that needs no window system. Throws when the driver has none to give.
  static std::unique_ptr<GlContext> OffScreen();

  virtual ~GlContext() = default;

  // Only then is there a default frame buffer, which `Swap` shows.
  virtual bool has_window() const { return false; }
  virtual void Swap() {}
};

}  // namespace skiff
