/*
 * Builds a desktop window with an OpenGL ES 3.0 context on SDL and gives it out as a `GlContext`.
 * Building it starts SDL's video, opens the window at the size in the host's `Screen`, and
 * installs the SDL clipboard as a service. From then on the engine's input polling drives `Poll`,
 * which empties SDL's queue into `ForwardEvent`. A failure on the way ends in an exception, and
 * what was already built is undone by the members' destructors.
 */
#include "engine/window/sdl_window.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/host/host.h"
#include "engine/input/input.h"
#include "engine/window/display.h"
#include "engine/window/sdl_events.h"

namespace skiff {
namespace {

[[noreturn]] void ThrowCannotOpen(const std::string& reason) {
  throw std::runtime_error("cannot open a window: " + reason);
}

class SdlClipboard final : public SystemClipboard {
 public:
  std::string Get() override {
    // The text is SDL's allocation, which must go back through `SDL_free`.
    std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
  }
  void Set(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
};

class SdlVideo {
 public:
  SdlVideo() {
    // Without this SDL turns SIGINT and SIGTERM into a quit event. It has to be set before the
    // subsystem starts.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Otherwise one touch would arrive twice, as a touch and as a made-up mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowCannotOpen(SDL_GetError());
  }
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
  ~SdlVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

class SdlWindow final : public GlContext {
 public:
  explicit SdlWindow(const std::string& title) {
    // Without a display SDL falls back on a window that nobody can see.
    std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver that was asked for by the hint is accepted, even this one.
    if (driver == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
      throw Display::NoDisplay("cannot open a window: there is no display");
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (auto part : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
      SDL_GL_SetAttribute(part, 8);
    }
    // SDL asks for 16 bits of depth unless told otherwise.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Screen& screen = Host::Current().screen;
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   screen.width, screen.height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE));
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
    // Covers both failures: without a window no context is tried, so SDL's error still tells of
    // the window.
    if (!context_) ThrowCannotOpen(SDL_GetError());
    SDL_GL_SetSwapInterval(1);
    // The desktop may grant another size than the one asked for.
    SDL_GetWindowSize(window_.get(), &screen.width, &screen.height);
    Service<SystemClipboard>() = std::make_unique<SdlClipboard>();
  }

  bool has_window() const override { return true; }
  void Swap() override { SDL_GL_SwapWindow(window_.get()); }

 private:
  static void Poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) ForwardEvent(event);
    Host::Current().screen.never_sleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  }

  // The order matters: video starts before the window and stops last, the context goes before its
  // window, and polling ends first of all.
  SdlVideo video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_{nullptr, SDL_DestroyWindow};
  std::unique_ptr<void, void (*)(void*)> context_{nullptr, SDL_GL_DeleteContext};
  Subscription polling_ = Input::Inject::Polling().Subscribe(Poll);
};

}  // namespace

std::unique_ptr<GlContext> OpenSdlWindow(const std::string& title) {
  return std::make_unique<SdlWindow>(title);
}

}  // namespace skiff
