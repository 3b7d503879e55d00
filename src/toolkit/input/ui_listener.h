// What `UICamera` tells the components of an object. A component derives from one of these as well
// and overrides what it needs; it is told only while active.
#pragma once

#include "engine/base/math.h"
#include "engine/input/key_code.h"

namespace skiff {

class SceneObject;

class UIListener {
 public:
  // A release ends the drag, is told, and then either drops or clicks.
  virtual void OnPress(bool /*pressed*/) {}
  virtual void OnClick() {}
  // After the second click's OnClick.
  virtual void OnDoubleClick() {}

  // These go to the pressed object; `delta` is in screen pixels.
  virtual void OnDragStart() {}
  virtual void OnDrag(Vector2 /*delta*/) {}
  virtual void OnDragEnd() {}
  // These go to the object under a dragging pointer.
  virtual void OnDragOver(SceneObject& /*dragged*/) {}
  virtual void OnDragOut(SceneObject& /*dragged*/) {}
  virtual void OnDrop(SceneObject& /*dragged*/) {}

  // For the mouse only. A tooltip is due once it has rested on the object for a while.
  virtual void OnHover(bool /*over*/) {}
  virtual void OnScroll(float /*notches*/) {}
  virtual void OnTooltip(bool /*show*/) {}

  // A press selects. The selected object gets each key that goes down, and a submit for Return.
  virtual void OnSelect(bool /*selected*/) {}
  virtual void OnKey(KeyCode /*key*/) {}
  virtual void OnSubmit() {}

  // True when a drag that starts here should not also move the scroll view around it.
  virtual bool KeepsDrag() const { return false; }

 protected:
  ~UIListener() = default;
};

// Gets the presses, drags and wheel turns of every object below it, short of another such area,
// and those within the region of a clipping panel on its own object.
class UIDragArea {
 public:
  virtual void Press(bool pressed) = 0;
  virtual void Drag(Vector2 screen_delta) = 0;
  virtual void Scroll(float notches) = 0;

 protected:
  ~UIDragArea() = default;
};

}  // namespace skiff
