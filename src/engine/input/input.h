// The mouse, touches and keys as they stand in this frame, and the one road by which their events
// come in. Positions are in pixels from the bottom-left corner of the screen. Main thread only.
//
// Events are applied in order at the beginning of a frame. A press or release of a button or finger
// is the last thing that happens to it in its frame, and never shares a frame with a keystroke:
// what follows waits for the next one. So a click takes two frames, however quick it was. A key
// may go down and up within one frame, and then reports both.
#pragma once

#include <span>
#include <string>

#include "engine/base/math.h"
#include "engine/base/signal.h"
#include "engine/input/key_code.h"

namespace skiff {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int finger_id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vector2 position{0};
  Vector2 delta{0};  // since the last frame
};

// Typed text, or else a key that went down or repeated, with the modifiers held at that moment.
struct Keystroke {
  std::string text;
  KeyCode key = KeyCode::None;
  bool shift = false;
  bool control = false;  // or command
};

// The clipboard of the window system. Without one the engine keeps the text itself.
class SystemClipboard {
 public:
  virtual ~SystemClipboard() = default;

  virtual std::string Get() = 0;
  virtual void Set(const std::string& text) = 0;
};

namespace Input {

// Left, right, middle. Other buttons, and unknown keys, are never down.
inline constexpr int kMouseButtons = 3;

// Held; went down in this frame; came up in this frame.
bool GetKey(KeyCode key);
bool GetKeyDown(KeyCode key);
bool GetKeyUp(KeyCode key);
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);

// Far outside the screen until the mouse first moves.
Vector2 MousePosition();
// In notches of the wheel; up and right count as positive.
Vector2 ScrollDelta();
// The fingers on the screen, and those that left it in this frame.
std::span<const Touch> Touches();
// Those of this frame, in order.
std::span<const Keystroke> Keystrokes();
// Just their text.
std::string TypedText();

std::string Clipboard();
void SetClipboard(const std::string& text);

// The window, the player's command line and tests all come in through these.
namespace Inject {

void MouseMove(Vector2 position);
void MouseButton(int button, bool down);
void Scroll(Vector2 notches);
void Finger(int finger_id, TouchPhase phase, Vector2 position);
// Going down again while it is held is a repeat.
void Key(KeyCode key, bool down);
void Text(std::string text);
// Lets go of every key, button and finger, as when the focus is lost.
void ReleaseAll();

// A move, then a press and a release of the left button.
void Click(Vector2 position);
void KeyPress(KeyCode key);

// Whether events are still waiting for their frame.
bool Pending();
// Raised in each frame just before the events are applied, for a source that has to be polled.
Signal<>& Polling();

}  // namespace Inject

}  // namespace Input

}  // namespace skiff
