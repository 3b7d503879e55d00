#include "engine/input/input_state.h"

#include <algorithm>

namespace skiff {
namespace {

bool IsOver(TouchPhase phase) {
  return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

bool IsSwitch(TouchPhase phase) { return phase == TouchPhase::Began || IsOver(phase); }

}  // namespace

void InputState::Button::Set(bool down) {
  if (down == held) return;
  held = down;
  (down ? went_down : came_up) = true;
}

InputState::Button InputState::key(KeyCode key) const {
  return size_t(key) < keys_.size() ? keys_[size_t(key)] : Button();
}

InputState::Button InputState::mouse_button(int button) const {
  return size_t(button) < mouse_buttons_.size() ? mouse_buttons_[button] : Button();
}

void InputState::BeginFrame() {
  ForgetLastFrame();
  polling();
  while (!waiting.empty() &&
         std::visit([this](const auto& event) { return Apply(event); }, waiting.front())) {
    waiting.pop_front();
  }
}

void InputState::ForgetLastFrame() {
  for (Button& key : keys_) key.went_down = key.came_up = false;
  for (Button& button : mouse_buttons_) button.went_down = button.came_up = false;
  std::erase_if(touches, [](const Touch& touch) { return IsOver(touch.phase); });
  for (Touch& touch : touches) touch = {touch.finger_id, TouchPhase::Stationary, touch.position};
  scroll_delta = Vector2(0);
  keystrokes.clear();
  mouse_switched_ = finger_switched_ = false;
}

bool InputState::Apply(const MouseMove& event) {
  if (mouse_switched_) return false;
  mouse_position = event.position;
  return true;
}

bool InputState::Apply(const MouseButton& event) {
  if (size_t(event.button) >= mouse_buttons_.size()) return true;
  if (mouse_switched_ || !keystrokes.empty()) return false;
  mouse_buttons_[event.button].Set(event.down);
  mouse_switched_ = true;
  return true;
}

bool InputState::Apply(const Scroll& event) {
  scroll_delta += event.notches;
  return true;
}

bool InputState::Apply(const Finger& event) {
  auto touch = std::find_if(touches.begin(), touches.end(),
                            [&](const Touch& touch) { return touch.finger_id == event.id; });
  bool known = touch != touches.end();
  if (known && IsSwitch(touch->phase)) return false;
  if (IsSwitch(event.phase) && !keystrokes.empty()) return false;

  if (known) {
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    touch->phase = IsOver(event.phase) ? event.phase : TouchPhase::Moved;
  } else if (event.phase == TouchPhase::Began) {
    touches.push_back({event.id, TouchPhase::Began, event.position});
  }
  finger_switched_ |= IsSwitch(event.phase);
  return true;
}

bool InputState::Apply(const Key& event) {
  if (event.key == KeyCode::None || size_t(event.key) >= keys_.size()) return true;
  if (mouse_switched_ || finger_switched_) return false;
  keys_[size_t(event.key)].Set(event.down);
  if (event.down) AddKeystroke("", event.key);
  return true;
}

bool InputState::Apply(const Text& event) {
  if (mouse_switched_ || finger_switched_) return false;
  if (!event.text.empty()) AddKeystroke(event.text, KeyCode::None);
  return true;
}

bool InputState::Apply(const ReleaseAll&) {
  if (mouse_switched_ || finger_switched_) return false;
  for (Button& key : keys_) key.Set(false);
  for (Button& button : mouse_buttons_) button.Set(false);
  for (Touch& touch : touches) touch.phase = TouchPhase::Canceled;
  mouse_switched_ = finger_switched_ = true;
  return true;
}

void InputState::AddKeystroke(std::string text, KeyCode code) {
  using enum KeyCode;
  auto either = [this](KeyCode left, KeyCode right) { return key(left).held || key(right).held; };
  keystrokes.push_back({std::move(text), code, either(LeftShift, RightShift),
                        either(LeftControl, RightControl) || either(LeftCommand, RightCommand)});
}

}  // namespace skiff
