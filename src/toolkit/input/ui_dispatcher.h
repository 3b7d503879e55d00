// Follows the mouse, each finger and the keys from frame to frame, and sends the notifications of
// ui_listener.h. It works for all UI cameras together; others reach it through `UICamera`.
#pragma once

#include <map>

#include "engine/base/slot.h"
#include "toolkit/input/ui_camera.h"

namespace skiff {

class UIDispatcher {
 public:
  static UIDispatcher& Instance() { return Slot<UIDispatcher>(); }

  UIDispatcher();

  UICamera* camera() const { return current_.camera; }
  const UITouch& touch() const { return current_; }
  const UIHit& last_hit() const { return last_hit_; }
  SceneObject* hovered() const { return hovered_; }
  SceneObject* selected() const { return selected_; }
  void Select(SceneObject* object);

  Signal<SceneObject&> clicked;

 private:
  enum class Phase { Press, Hold, Release, Cancel };

  struct Pointer : UITouch {
    bool down = false;
    Ref<UICamera> camera;  // that of the pressed object
    // Kept apart from the pressed object, which a recycling list may hide during the drag.
    Ref<Component> area;
    Ref<SceneObject> dragged_over;
  };

  void Run();
  void RunMouse();
  void RunKeys();
  void Hover(SceneObject* object, bool moved);

  // These work on `current_`.
  void Locate(Vector2 position);
  void Advance(Phase phase);
  void Press();
  void Drag();
  void DragOver(SceneObject* object);
  void Release(bool cancelled);
  void Click(SceneObject& object);

  Pointer mouse_;
  std::map<int, Pointer> fingers_;
  Pointer current_;
  UIHit last_hit_;

  Ref<SceneObject> selected_;
  Ref<SceneObject> hovered_;
  double hover_began_ = 0;
  bool tooltip_shown_ = false;
  Ref<SceneObject> last_clicked_;
  double last_click_time_ = 0;

  Subscription input_;
};

}  // namespace skiff
