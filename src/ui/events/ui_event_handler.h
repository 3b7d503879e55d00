// The component through which scripts hear of input on a UI object. For each event type that they
// subscribe, it forwards (event id, type, further values) to the global event callback.
#pragma once

#include <bitset>

#include "engine/base/signal.h"
#include "engine/reflect/callback.h"
#include "engine/scene/scene_object.h"
#include "script/global_event_hanlder.h"
#include "toolkit/input/ui_listener.h"

namespace skiff {

class VideoPlayer;

class UIEventHandler : public Component, public UIListener {
 public:
  // Scripts use the numbers.
  enum EventType {
    Submit = 1,
    Click = 2,
    DoubleClick = 3,
    Hover = 3,  // only a second name: hovering is never forwarded
    Press = 5,
    Select = 6,
    Scroll = 7,
    Change = 8,
    FocusChange = 9,
    DragStart = 11,
    Drag = 12,
    DragOut = 13,
    DragOver = 14,
    DragEnd = 15,
    ScrollDragStarted = 21,
    ScrollDragFinished = 22,
    ScrollMomentumMove = 23,
    ScrollStoppedMoving = 24,
    UICenterOnChildOnCenter = 31,
    UIPanelOnClipMove = 41,
    UIInputOnValidate = 51,
    UIWrapContentOnInitializeItem = 52,
    VideoPrePareCompleted = 61,
    VideoPlayEndOrLoop = 62,
  };

  static UIEventHandler& Get(SceneObject& object) {
    return object.GetOrAddComponent<UIEventHandler>();
  }

  void SetEventID(int id) { eventID = id; }
  // An unknown type does nothing. Types 31 to 52 throw when the object lacks their component.
  void AddEventType(int type);
  void DelEventType(int type);

  // When the last pointer event was over this object: the topmost other handler at that point.
  UIEventHandler* GetUnderHandler() const;

  template <class... Values>
  Value Call(int type, const Values&... values) const {
    return GlobalEventHanlder::Call(eventID, type, values...);
  }

  bool isColliderEnabled() const;

  int eventID = 0;

 private:
  void OnClick() override { Notify(Click); }
  void OnDoubleClick() override { Notify(DoubleClick); }
  void OnPress(bool pressed) override { Notify(Press, pressed); }
  void OnSelect(bool) override { Notify(Select); }
  void OnScroll(float) override { Notify(Scroll); }
  void OnDragStart() override { Notify(DragStart); }
  void OnDrag(Vector2 delta) override { Notify(Drag, Vector3(delta, 0)); }
  void OnDragOut(SceneObject&) override { Notify(DragOut); }
  void OnDragOver(SceneObject&) override { Notify(DragOver); }
  void OnDragEnd() override { Notify(DragEnd); }

  template <class... Values>
  void Notify(EventType type, const Values&... values) const {
    if (Forwards(type)) Call(type, values...);
  }
  bool Forwards(EventType type) const;

  void SetSubscribed(int type, bool on);
  template <class Control, class List>
  void SetListed(List Control::*list, EventType type, bool on);
  template <class Owner, class Function, class Handler>
  void SetCallback(Function Owner::*callback, bool on, Handler handler);
  void SetVideoSubscribed(Signal<> VideoPlayer::*notification, EventType type, bool on);
  char32_t Validate(char32_t typed) const;

  // Of the types that the UI camera and the video player tell it of: those that it forwards.
  std::bitset<VideoPlayEndOrLoop + 1> notified_;
  // By type: what it puts into the controls' callback lists.
  std::map<int, Callback> listed_;
  // By type: one for each time that it was added.
  std::multimap<int, Subscription> video_subscriptions_;
};

}  // namespace skiff
