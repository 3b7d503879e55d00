// The events that are waiting, and what those already applied add up to. It lives in a slot; the
// rest of the engine reaches it through `Input`.
#pragma once

#include <array>
#include <deque>
#include <variant>
#include <vector>

#include "engine/engine.h"
#include "engine/input/input.h"

namespace skiff {

class InputState {
 public:
  struct MouseMove {
    Vector2 position;
  };
  struct MouseButton {
    int button;
    bool down;
  };
  struct Scroll {
    Vector2 notches;
  };
  struct Finger {
    int id;
    TouchPhase phase;
    Vector2 position;
  };
  struct Key {
    KeyCode key;
    bool down;
  };
  struct Text {
    std::string text;
  };
  struct ReleaseAll {};
  using Event = std::variant<MouseMove, MouseButton, Scroll, Finger, Key, Text, ReleaseAll>;

  struct Button {
    void Set(bool down);

    bool held = false;
    bool went_down = false;
    bool came_up = false;
  };

  // One that does not exist is at rest.
  Button key(KeyCode key) const;
  Button mouse_button(int button) const;

  std::deque<Event> waiting;
  Signal<> polling;

  Vector2 mouse_position{-1e6f};
  Vector2 scroll_delta{0};
  std::vector<Touch> touches;
  std::vector<Keystroke> keystrokes;
  std::string clipboard;

 private:
  void BeginFrame();
  void ForgetLastFrame();

  // False when the event has to wait for the next frame.
  bool Apply(const MouseMove& event);
  bool Apply(const MouseButton& event);
  bool Apply(const Scroll& event);
  bool Apply(const Finger& event);
  bool Apply(const Key& event);
  bool Apply(const Text& event);
  bool Apply(const ReleaseAll& event);

  void AddKeystroke(std::string text, KeyCode key);

  std::array<Button, kKeyCodeCount> keys_;
  std::array<Button, Input::kMouseButtons> mouse_buttons_;
  // Whether a press or a release has happened in this frame.
  bool mouse_switched_ = false;
  bool finger_switched_ = false;

  Subscription each_frame_ = Events().input.Subscribe([this] { BeginFrame(); });
};

}  // namespace skiff
