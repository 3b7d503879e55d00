// Scrolls the panel of its object: by a drag or the wheel within it, by momentum, and by scroll
// bars. It moves the object one way and the clip offset the other, so no widget is rebuilt; the
// object itself should be neither scaled nor turned. Time is unscaled.
#pragma once

#include <functional>

#include "engine/base/signal.h"
#include "toolkit/input/ui_listener.h"
#include "toolkit/panels/ui_panel.h"

namespace skiff {

class UICenterOnChild;
class UIScrollBar;

class UIScrollView : public Component, public UIDragArea {
 public:
  enum class Movement { Horizontal, Vertical, Unrestricted };
  // With the spring, the content can be pulled past its ends and then goes back.
  enum class DragEffect { None, Momentum, MomentumAndSpring };

  UIPanel* panel() const { return object().GetComponent<UIPanel>(); }
  bool can_move_horizontally() const { return movement != Movement::Vertical; }
  bool can_move_vertically() const { return movement != Movement::Horizontal; }
  // 1 for each axis along which it moves, else 0.
  Vector2 axes() const { return {can_move_horizontally(), can_move_vertically()}; }
  bool is_dragging() const { return dragging_; }

  // What its widgets cover, and the part of that which shows, in its own local space.
  Rect bounds() const;
  Rect view() const;

  // Every move goes through here.
  void MoveRelative(Vector3 relative) { Move(relative, Vector3(0)); }
  // Brings the content back when it has been scrolled past an end. False when it has not been.
  virtual bool RestrictWithinBounds(bool instant, bool horizontal = true, bool vertical = true);

  // From (0, 0) at the left and top of the content to (1, 1) at its right and bottom.
  Vector2 drag_amount() const;
  void SetDragAmount(float x, float y);
  // Stops, and goes to where `contentPivot` says.
  void ResetPosition();

  // Glides to a local position. `on_finished` is dropped when the spring is stopped or replaced.
  void SpringTo(Vector3 target, float strength, std::function<void()> on_finished = {});
  void DisableSpring() { spring_.reset(); }

  void Press(bool pressed) override;
  void Drag(Vector2 screen_delta) override;
  void Scroll(float notches) override;

  Movement movement = Movement::Horizontal;
  DragEffect dragEffect = DragEffect::MomentumAndSpring;
  bool restrictWithinPanel = true;
  bool disableDragIfFits = false;
  // Where content that is smaller than the view is kept.
  UIPivot contentPivot = UIPivot::TopLeft;
  // How far a notch of the wheel scrolls.
  float scrollWheelStep = 80;
  // Multiplies the speed at which a drag is let go.
  float momentumAmount = 1;
  // In units a second.
  Vector3 currentMomentum{0};

  // Their values are the drag amounts, so the vertical one should fill from top to bottom.
  Ref<UIScrollBar> horizontalScrollBar;
  Ref<UIScrollBar> verticalScrollBar;
  // When set, it decides where the view comes to rest.
  Ref<UICenterOnChild> centerOnChild;

  std::function<void()> onDragStarted, onDragFinished, onMomentumMove, onStoppedMoving;
  // After each move, for the toolkit's own components.
  Signal<> moved;

 protected:
  // By `relative` and then by `rest`, as one move: far from the content, two floats say where a
  // move ends more exactly than one. An override calls this one.
  virtual void Move(Vector3 relative, Vector3 rest);
  // Whether a float keeps less than a hundredth of a unit of where such a move ends.
  static bool IsFar(Vector3 move);
  // The pointer has let go, and `onDragFinished` is next. This one restricts the view.
  virtual void OnRelease();

  // For a view that is moved without moving what shows: the spring's target moves with it.
  void ShiftSpringTarget(glm::dvec3 by) {
    if (spring_) spring_->target = Shifted(spring_->target, by);
  }

  // An override of one of these calls it.
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct Spring {
    Vector3 target;
    float strength;
    std::function<void()> on_finished;
  };

  void OnLateFrame() override;

  Vector2 Overshoot() const;
  // How far to move for the point `at` of the content, from (0, 0) at its bottom left, to be at
  // that of the view.
  Vector3 MoveToAmount(Vector2 at) const;
  Vector3 RestOf(Vector3 restriction) const;
  // What `measure` gives once the view has moved by `move`, before anything follows it; nothing for
  // a move that is not far.
  Vector3 RestAfter(Vector3 move, const std::function<Vector3()>& measure);
  bool has_spring() const { return dragEffect == DragEffect::MomentumAndSpring; }
  void StopGliding();
  void Settle();
  void Coast(float seconds);
  void RunSpring();
  void SyncScrollBars();

  int presses_ = 0;
  bool dragging_ = false;
  bool in_motion_ = false;  // `onStoppedMoving` is owed
  Vector2 dragged_{0};      // in this frame
  Vector2 drag_speed_{0};
  std::optional<Spring> spring_;

  // What the scroll bars were last set from, and to.
  std::optional<std::pair<uint64_t, Rect>> bars_source_;
  Vector2 bar_values_{0};
  Subscription arranging_;
};

}  // namespace skiff
