/*
 * Runs once for each input event: first the mouse, then each finger, then the keys. A pointer's
 * state is copied into `current_`, `Locate` finds what is under it, `Advance` turns its phase into
 * press, drag and release, and the state is copied back. `current_` and `last_hit_` then keep
 * describing the last pointer event, which is what `UICamera` reports. Handlers may change the
 * scene or the selection, so objects are held in `Ref`s and read again between notifications.
 */
#include "toolkit/input/ui_dispatcher.h"

#include <utility>

#include "engine/engine.h"
#include "engine/game_time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "toolkit/layout/ui_layout_pass.h"
#include "toolkit/panels/ui_panel.h"

namespace skiff {
namespace {

constexpr double kDoubleClickTime = 0.35;

template <class... Parameters, class... Args>
void Notify(SceneObject* object, void (UIListener::*notification)(Parameters...), Args&&... args) {
  if (!object) return;
  // Goes over a copy, so that a handler may add or remove components without upsetting the loop.
  // Whether one is active is asked at its turn, so a component that an earlier handler disabled is
  // not told.
  for (Component* component : std::vector(object->components())) {
    auto* listener = component->active() ? dynamic_cast<UIListener*>(component) : nullptr;
    // The arguments are not forwarded as rvalues, since several listeners may receive them.
    if (listener) Guarded([&] { (listener->*notification)(args...); });
  }
}

template <class Parameter>
void Notify(Component* area, void (UIDragArea::*notification)(Parameter), Parameter argument) {
  if (!area || !area->active()) return;
  Guarded([&] { (dynamic_cast<UIDragArea&>(*area).*notification)(argument); });
}

Component* AreaOn(const SceneObject& object) {
  for (Component* component : object.components()) {
    if (component->active() && dynamic_cast<UIDragArea*>(component)) return component;
  }
  return nullptr;
}

// Whether the panel's region is at `screen_point`, with nothing of another camera in front of it.
bool RegionIsAt(const UIPanel& panel, Vector2 screen_point, const UIHit& hit) {
  if (panel.clipping != UIPanel::Clipping::SoftClip) return false;
  const Camera* camera = panel.final_alpha() >= UIRect::kFaintest ? panel.anchor_camera() : nullptr;
  const UICamera* ui = camera ? camera->object().GetComponent<UICamera>() : nullptr;
  if (!ui || !ui->active() || (hit.camera && hit.camera != ui)) return false;
  // The layer's bit in the mask: for layer 2 and a mask of 4, (4 >> 2) & 1 is 1, and the panel
  // takes events.
  if (((ui->eventReceiverMask >> panel.object().layer()) & 1) == 0) return false;
  auto point = UICamera::ScreenToLocalPoint(screen_point, panel.transform());
  return point && panel.IsVisibleThroughParents(panel.transform().TransformPoint({*point, 0}));
}

// The area of a panel that is drawn over what was hit, so that a list scrolls from the gaps between
// its items too; failing that, the nearest one around what was hit.
Component* AreaAt(Vector2 screen_point, const UIHit& hit) {
  const Transform* object = hit.object ? &hit.object->transform() : nullptr;
  const UIPanel* hit_panel = object ? UIPanel::Find(*object) : nullptr;
  const std::vector<UIPanel*>& panels = UILayoutPass::Instance().panels();
  // Goes from the back of the list to the panel of what was hit, and stops there: that panel's own
  // area is left to the walk through the parents. When no panel was hit, the whole list is tried.
  for (auto panel = panels.rbegin(); panel != panels.rend() && *panel != hit_panel; ++panel) {
    Component* area = AreaOn((*panel)->object());
    if (area && RegionIsAt(**panel, screen_point, hit)) return area;
  }
  for (const Transform* at = object; at; at = at->parent()) {
    if (Component* area = AreaOn(at->object())) return area;
  }
  return nullptr;
}

bool KeepsDrag(const SceneObject& object) {
  for (const Component* component : object.components()) {
    auto* listener = dynamic_cast<const UIListener*>(component);
    if (listener && component->active() && listener->KeepsDrag()) return true;
  }
  return false;
}

}  // namespace

UIDispatcher::UIDispatcher() {
  // The input module subscribes on first use, and has to apply the frame's events before we look.
  mouse_.position = Input::MousePosition();
  input_ = Events().input.Subscribe([this] { Run(); });
}

void UIDispatcher::Select(SceneObject* object) {
  // The new selection is in place before anyone is told. If the deselected object's handler
  // selects something else, that nested call does its own telling and the test below keeps this
  // one from announcing a stale object.
  SceneObject* previous = std::exchange(selected_, object);
  if (previous == object) return;
  Notify(previous, &UIListener::OnSelect, false);
  if (selected_ == object) Notify(object, &UIListener::OnSelect, true);
}

void UIDispatcher::Run() {
  if (selected_ && !selected_->active()) Select(nullptr);
  RunMouse();

  for (const Touch& touch : Input::Touches()) {
    // A new finger starts at the touch's own position, so its first delta is zero.
    current_ = fingers_.try_emplace(touch.finger_id, Pointer{{touch.position}}).first->second;
    Locate(touch.position);
    Advance(touch.phase == TouchPhase::Began      ? Phase::Press
            : touch.phase == TouchPhase::Ended    ? Phase::Release
            : touch.phase == TouchPhase::Canceled ? Phase::Cancel
                                                  : Phase::Hold);
    fingers_[touch.finger_id] = current_;
    // A lifted finger is forgotten, so a later touch with the same id starts afresh.
    if (!current_.down) fingers_.erase(touch.finger_id);
  }

  RunKeys();
}

void UIDispatcher::RunMouse() {
  Phase phase = Input::GetMouseButtonDown(0) ? Phase::Press
                : Input::GetMouseButton(0)   ? Phase::Hold
                                             : Phase::Release;
  Vector2 position = Input::MousePosition();
  float notches = Input::ScrollDelta().y;
  bool idle = phase == Phase::Release && !mouse_.down && notches == 0;

  // A mouse at rest raises no event of its own, so the last event stays that of a finger.
  if (idle && position == mouse_.position) {
    std::optional<UIHit> hit = UICamera::Raycast(position);
    return Hover(hit ? hit->object.get() : nullptr, false);
  }

  current_ = mouse_;
  Locate(position);
  // Hovering stands still while the button is down.
  if (!current_.down) Hover(current_.over, true);
  Advance(phase);
  if (notches != 0) {
    Notify(current_.over, &UIListener::OnScroll, notches);
    Notify(AreaAt(position, last_hit_), &UIDragArea::Scroll, notches);
  }
  mouse_ = current_;
}

void UIDispatcher::RunKeys() {
  for (const Keystroke& stroke : Input::Keystrokes()) {
    if (!Input::GetKeyDown(stroke.key)) continue;
    Notify(selected_, &UIListener::OnKey, stroke.key);
    if (stroke.key == KeyCode::Return || stroke.key == KeyCode::KeypadEnter) {
      Notify(selected_, &UIListener::OnSubmit);
    }
  }
}

// Moving to another object hides the tooltip, then ends the old hover, then begins the new one.
// Any movement restarts the wait: with a delay of 1, a mouse that last moved at 5.0 gets its
// tooltip in the first run at 6.0 or later.
void UIDispatcher::Hover(SceneObject* object, bool moved) {
  if (object != hovered_) {
    SceneObject* previous = std::exchange(hovered_, object);
    hover_began_ = Time::UnscaledNow();
    if (std::exchange(tooltip_shown_, false)) Notify(previous, &UIListener::OnTooltip, false);
    Notify(previous, &UIListener::OnHover, false);
    Notify(hovered_, &UIListener::OnHover, true);
  } else if (moved) {
    hover_began_ = Time::UnscaledNow();
  } else if (const UICamera* ui = UICamera::current(); object && ui && !tooltip_shown_) {
    tooltip_shown_ = Time::UnscaledNow() - hover_began_ >= ui->tooltipDelay;
    if (tooltip_shown_) Notify(object, &UIListener::OnTooltip, true);
  }
}

void UIDispatcher::Locate(Vector2 position) {
  // `exchange` stores the new position and yields the old one: from x 100 to x 104 the delta is 4.
  current_.delta = position - std::exchange(current_.position, position);
  last_hit_ = UICamera::Raycast(position).value_or(UIHit{});
  current_.over = last_hit_.object;
  // During a press the camera stays that of the pressed object, and with it the drag threshold,
  // even over another camera's widgets.
  if (!current_.down) current_.camera = last_hit_.camera;
}

void UIDispatcher::Advance(Phase phase) {
  if (phase == Phase::Press) {
    // A press while still down means that the release was missed, so the old press is cancelled
    // first and neither clicks nor drops.
    if (current_.down) Release(true);
    Press();
  } else if (current_.down) {
    // Comes before the release, so that the last movement still counts towards the drag.
    Drag();
    if (phase != Phase::Hold) Release(phase == Phase::Cancel);
  }
}

void UIDispatcher::Press() {
  SceneObject* object = current_.over;
  current_.down = true;
  current_.pressed = object;
  current_.delta = current_.total_delta = Vector2(0);
  // Settled before any handler runs, as those may move or hide what was hit.
  current_.area = object && KeepsDrag(*object) ? nullptr : AreaAt(current_.position, last_hit_);

  if (std::exchange(tooltip_shown_, false)) Notify(hovered_, &UIListener::OnTooltip, false);
  // A press on nothing passes null and so clears the selection.
  Select(object);
  Notify(current_.pressed, &UIListener::OnPress, true);
  Notify(current_.area, &UIDragArea::Press, true);
}

void UIDispatcher::Drag() {
  current_.total_delta += current_.delta;
  if (!current_.dragging) {
    const UICamera* ui = UICamera::current();
    // With a threshold of 10, moves of 4 pixels in one direction total 4, 8 and 12: the third
    // starts the drag, with a delta of 12. Exactly 10 is not enough.
    if (!ui || glm::length(current_.total_delta) <= ui->dragThreshold) return;
    // The first step makes up for the threshold, so that what is dragged stays under the pointer.
    current_.dragging = true;
    current_.delta = current_.total_delta;
    Notify(current_.pressed, &UIListener::OnDragStart);
  }

  // Comes before the test for movement, because objects can move beneath a pointer at rest.
  DragOver(current_.over);
  if (current_.delta == Vector2(0)) return;
  Notify(current_.pressed, &UIListener::OnDrag, current_.delta);
  Notify(current_.area, &UIDragArea::Drag, current_.delta);
}

void UIDispatcher::DragOver(SceneObject* object) {
  SceneObject* previous = std::exchange(current_.dragged_over, object);
  SceneObject* dragged = current_.pressed;
  if (previous == object || !dragged) return;
  Notify(previous, &UIListener::OnDragOut, *dragged);
  Notify(current_.dragged_over, &UIListener::OnDragOver, *dragged);
}

// The pressed object and the dragging flag stay set until all handlers have run, so these can
// still read them from the current touch. A drag that ends over the object it began on gives
// neither a drop nor a click.
void UIDispatcher::Release(bool cancelled) {
  if (current_.dragging) {
    DragOver(nullptr);
    Notify(current_.pressed, &UIListener::OnDragEnd);
  }
  Notify(current_.pressed, &UIListener::OnPress, false);
  Notify(current_.area, &UIDragArea::Press, false);

  if (SceneObject* pressed = current_.pressed; pressed && !cancelled) {
    bool over_itself = current_.over == pressed;
    if (current_.dragging && !over_itself) Notify(current_.over, &UIListener::OnDrop, *pressed);
    if (!current_.dragging && over_itself) Click(*pressed);
  }

  current_.down = current_.dragging = false;
  current_.pressed = nullptr;
  current_.area = nullptr;
}

void UIDispatcher::Click(SceneObject& object) {
  double now = Time::UnscaledNow();
  bool second = last_clicked_ == &object && now - last_click_time_ <= kDoubleClickTime;
  // Forgotten after a double click, so that a third quick click begins a new pair: of clicks at 0,
  // 0.2 and 0.4 seconds only the second is a double one.
  last_clicked_ = second ? nullptr : &object;
  last_click_time_ = now;

  clicked(object);
  // Goes through the `Ref` rather than `object`, which a subscriber of `clicked` may have
  // destroyed.
  Notify(current_.pressed, &UIListener::OnClick);
  if (second) Notify(current_.pressed, &UIListener::OnDoubleClick);
}

}  // namespace skiff
