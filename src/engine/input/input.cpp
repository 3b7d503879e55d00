#include "engine/input/input.h"

#include "engine/base/text.h"
#include "engine/input/input_state.h"

namespace skiff::Input {
namespace {

InputState& State() { return Slot<InputState>(); }

void Queue(InputState::Event event) { State().waiting.push_back(std::move(event)); }

}  // namespace

bool GetKey(KeyCode key) { return State().key(key).held; }
bool GetKeyDown(KeyCode key) { return State().key(key).went_down; }
bool GetKeyUp(KeyCode key) { return State().key(key).came_up; }

bool GetMouseButton(int button) { return State().mouse_button(button).held; }
bool GetMouseButtonDown(int button) { return State().mouse_button(button).went_down; }
bool GetMouseButtonUp(int button) { return State().mouse_button(button).came_up; }

Vector2 MousePosition() { return State().mouse_position; }
Vector2 ScrollDelta() { return State().scroll_delta; }
std::span<const Touch> Touches() { return State().touches; }
std::span<const Keystroke> Keystrokes() { return State().keystrokes; }

std::string TypedText() {
  std::string text;
  for (const Keystroke& keystroke : Keystrokes()) text += keystroke.text;
  return text;
}

std::string Clipboard() {
  const auto& system = Service<SystemClipboard>();
  return system ? ValidUtf8(system->Get()) : State().clipboard;
}

void SetClipboard(const std::string& text) {
  if (const auto& system = Service<SystemClipboard>()) return system->Set(ValidUtf8(text));
  State().clipboard = text;
}

namespace Inject {

void MouseMove(Vector2 position) { Queue(InputState::MouseMove{position}); }
void MouseButton(int button, bool down) { Queue(InputState::MouseButton{button, down}); }
void Scroll(Vector2 notches) { Queue(InputState::Scroll{notches}); }
void Key(KeyCode key, bool down) { Queue(InputState::Key{key, down}); }
void Text(std::string text) { Queue(InputState::Text{ValidUtf8(text)}); }
void ReleaseAll() { Queue(InputState::ReleaseAll{}); }

void Finger(int finger_id, TouchPhase phase, Vector2 position) {
  Queue(InputState::Finger{finger_id, phase, position});
}

void Click(Vector2 position) {
  MouseMove(position);
  MouseButton(0, true);
  MouseButton(0, false);
}

void KeyPress(KeyCode key) {
  Key(key, true);
  Key(key, false);
}

bool Pending() { return !State().waiting.empty(); }

Signal<>& Polling() { return State().polling; }

}  // namespace Inject

}  // namespace skiff::Input
