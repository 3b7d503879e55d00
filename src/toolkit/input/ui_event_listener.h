// Hands the notifications of its object to functions, each called with that object first.
#pragma once

#include <functional>

#include "engine/scene/scene_object.h"
#include "toolkit/input/ui_listener.h"

namespace skiff {

// The private overrides are reached through `UIListener`, and each hands its arguments to
// `Forward`, which calls the function of the same name if one is set.
class UIEventListener : public Component, public UIListener {
 public:
  template <class... Args>
  using Handler = std::function<void(SceneObject&, Args...)>;

  // Adds the listener on first use and finds the same one after that. Callers therefore share its
  // handlers, and assigning one replaces what another caller had set.
  static UIEventListener& Get(SceneObject& object) {
    return object.GetOrAddComponent<UIEventListener>();
  }

  Handler<> onSubmit, onClick, onDoubleClick, onDragStart, onDragOver, onDragOut, onDragEnd;
  Handler<bool> onHover, onPress, onSelect, onTooltip;
  Handler<float> onScroll;
  Handler<Vector2> onDrag;
  Handler<SceneObject&> onDrop;
  Handler<KeyCode> onKey;

 private:
  void OnSubmit() override { Forward(onSubmit); }
  void OnClick() override { Forward(onClick); }
  void OnDoubleClick() override { Forward(onDoubleClick); }
  void OnHover(bool over) override { Forward(onHover, over); }
  void OnPress(bool pressed) override { Forward(onPress, pressed); }
  void OnSelect(bool selected) override { Forward(onSelect, selected); }
  void OnScroll(float notches) override { Forward(onScroll, notches); }
  void OnDragStart() override { Forward(onDragStart); }
  void OnDrag(Vector2 delta) override { Forward(onDrag, delta); }
  // The dragged object is not passed on here or in `OnDragOut`; during the call it is still
  // `UICamera::current_touch().pressed`.
  void OnDragOver(SceneObject&) override { Forward(onDragOver); }
  void OnDragOut(SceneObject&) override { Forward(onDragOut); }
  void OnDragEnd() override { Forward(onDragEnd); }
  void OnDrop(SceneObject& dragged) override { Forward(onDrop, dragged); }
  void OnKey(KeyCode key) override { Forward(onKey, key); }
  void OnTooltip(bool show) override { Forward(onTooltip, show); }

  // Takes a copy, since a handler may replace itself.
  template <class Function, class... Args>
  void Forward(Function handler, Args&... args) {
    // Calling an empty `std::function` would throw, so a notification without a handler is
    // dropped.
    if (handler) handler(object(), args...);
  }
};

}  // namespace skiff
