/*
 * Turns each SDL event into a call on the input or the engine, which must be current. Keys are
 * translated through ranges and a table. Mouse and finger positions are flipped, since SDL counts
 * y from the top and the input from the bottom, using the screen size that window events keep up
 * to date. Events without a case are ignored.
 */
#include "engine/window/sdl_events.h"

#include <SDL_events.h>

#include "engine/engine.h"
#include "engine/input/input.h"

namespace skiff {
namespace {

using namespace Input;

// Relies on the key codes counted from `first` being consecutive: F3 is `F1` plus 2.
KeyCode Offset(KeyCode first, int by) { return KeyCode(int(first) + by); }

KeyCode Translate(SDL_Keycode key) {
  using enum KeyCode;
  constexpr std::pair<SDL_Keycode, KeyCode> kNamed[] = {
      {SDLK_AC_BACK, Escape},
      {SDLK_PAUSE, Pause},
      {SDLK_KP_0, Keypad0},
      {SDLK_KP_PERIOD, KeypadPeriod},
      {SDLK_KP_DIVIDE, KeypadDivide},
      {SDLK_KP_MULTIPLY, KeypadMultiply},
      {SDLK_KP_MINUS, KeypadMinus},
      {SDLK_KP_PLUS, KeypadPlus},
      {SDLK_KP_ENTER, KeypadEnter},
      {SDLK_KP_EQUALS, KeypadEquals},
      {SDLK_UP, UpArrow},
      {SDLK_DOWN, DownArrow},
      {SDLK_RIGHT, RightArrow},
      {SDLK_LEFT, LeftArrow},
      {SDLK_INSERT, Insert},
      {SDLK_HOME, Home},
      {SDLK_END, End},
      {SDLK_PAGEUP, PageUp},
      {SDLK_PAGEDOWN, PageDown},
      {SDLK_NUMLOCKCLEAR, NumLock},
      {SDLK_CAPSLOCK, CapsLock},
      {SDLK_SCROLLLOCK, ScrollLock},
      {SDLK_RSHIFT, RightShift},
      {SDLK_LSHIFT, LeftShift},
      {SDLK_RCTRL, RightControl},
      {SDLK_LCTRL, LeftControl},
      {SDLK_RALT, RightAlt},
      {SDLK_LALT, LeftAlt},
      {SDLK_RGUI, RightCommand},
      {SDLK_LGUI, LeftCommand},
  };
  // SDL numbers these keys by their ASCII characters, and the cast needs `KeyCode` to do the same:
  // 'a' is 97 in both.
  if (key > 0 && key <= SDLK_DELETE) return KeyCode(key);
  if (key >= SDLK_F1 && key <= SDLK_F12) return Offset(F1, key - SDLK_F1);
  // SDL puts keypad 0 after 9, so it is in the table instead of this range.
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return Offset(Keypad1, key - SDLK_KP_1);
  for (auto [theirs, ours] : kNamed) {
    if (key == theirs) return ours;
  }
  return None;
}

// The 1 keeps the result within the screen: at a height of 720, row 0 becomes 719 and row 719
// becomes 0.
Vector2 MousePoint(int x, int y) { return Vector2(x, Host::Current().screen.height - 1 - y); }

void ForwardButton(const SDL_MouseButtonEvent& event) {
  // The index is the engine's button number, with right before middle, unlike SDL's order. Further
  // buttons match none and are dropped.
  constexpr int kButtons[kMouseButtons] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
  for (int button = 0; button < kMouseButtons; ++button) {
    if (event.button != kButtons[button]) continue;
    // The position goes first, so that the press counts where it happened.
    Inject::MouseMove(MousePoint(event.x, event.y));
    Inject::MouseButton(button, event.state == SDL_PRESSED);
  }
}

void ForwardFinger(const SDL_TouchFingerEvent& event, TouchPhase phase) {
  const Screen& screen = Host::Current().screen;
  // SDL's finger ids have 64 bits; the low 24 always fit an `int` and are never negative.
  // Positions are fractions of the window, so a y of 0.25 at a height of 800 becomes 600.
  Inject::Finger(int(event.fingerId & 0xFFFFFF), phase,
                 {event.x * screen.width, (1 - event.y) * screen.height});
}

void ForwardWindowEvent(const SDL_WindowEvent& event) {
  Engine& engine = *Engine::Current();
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      Host::Current().screen.width = event.data1;
      Host::Current().screen.height = event.data2;
      return;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return engine.SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Keys let go while another window has the focus may not be reported here, and would
      // otherwise seem held.
      Inject::ReleaseAll();
      return engine.SetFocused(false);
    case SDL_WINDOWEVENT_MINIMIZED:
      return engine.SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    // A minimised window may come back maximised, which must end the pause as well.
    case SDL_WINDOWEVENT_MAXIMIZED:
      return engine.SetPaused(false);
  }
}

}  // namespace

void ForwardEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return Engine::Current()->Quit();
    case SDL_WINDOWEVENT:
      return ForwardWindowEvent(event.window);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // The repeats that SDL sends for a held key are passed on as further presses, and unknown
      // keys as `None`.
      return Inject::Key(Translate(event.key.keysym.sym), event.type == SDL_KEYDOWN);
    case SDL_TEXTINPUT:
      return Inject::Text(event.text.text);
    case SDL_MOUSEMOTION:
      return Inject::MouseMove(MousePoint(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return ForwardButton(event.button);
    case SDL_MOUSEWHEEL:
      // The precise values keep the fractions of a step that smooth wheels and touchpads report.
      return Inject::Scroll({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
      return ForwardFinger(event.tfinger, TouchPhase::Began);
    case SDL_FINGERMOTION:
      return ForwardFinger(event.tfinger, TouchPhase::Moved);
    case SDL_FINGERUP:
      return ForwardFinger(event.tfinger, TouchPhase::Ended);
  }
}

}  // namespace skiff
