/*
 * Connects a scene object's input to the script callback by event type. Pointer events arrive as
 * listener calls and must pass a flag and, outside the object's own drag, a collider check;
 * control events come through callbacks placed on components of the same object. `SetSubscribed`
 * picks the way for each type, after `AddEventType` has checked for the companions that some types
 * need. Every path ends in `Call`, which sends the event id, the type and the values.
 */
#include "ui/events/ui_event_handler.h"

#include <fmt/core.h>

#include "engine/base/text.h"
#include "engine/physics/collider.h"
#include "engine/reflect/class_info.h"
#include "engine/video/video_player.h"
#include "toolkit/controls/ui_progress_bar.h"
#include "toolkit/input/ui_camera.h"
#include "toolkit/scrolling/ui_center_on_child.h"
#include "toolkit/scrolling/ui_wrap_content.h"
#include "toolkit/text/ui_input.h"
#include "toolkit/text/ui_popup_list.h"

namespace skiff {
namespace {

// Throws rather than returning null, so a missing companion stops the subscription before a
// callback is touched.
template <class Companion>
Companion& Require(const SceneObject& object, int type) {
  if (Companion* companion = object.GetComponent<Companion>()) return *companion;
  throw std::runtime_error(fmt::format("event type {} needs a {} on \"{}\"", type,
                                       ClassInfo::Of<Companion>().name, object.name()));
}

}  // namespace

void UIEventHandler::AddEventType(int type) {
  // All of these need their companion, and the last three leave a callback that it has alone.
  if (type == UICenterOnChildOnCenter) Require<UICenterOnChild>(object(), type);
  if (type == UIPanelOnClipMove && Require<UIPanel>(object(), type).onClipMove) return;
  if (type == UIInputOnValidate && Require<UIInput>(object(), type).onValidate) return;
  if (type == UIWrapContentOnInitializeItem &&
      Require<UIWrapContent>(object(), type).onInitializeItem) {
    return;
  }
  SetSubscribed(type, true);
}

void UIEventHandler::DelEventType(int type) { SetSubscribed(type, false); }

template <class Control, class List>
void UIEventHandler::SetListed(List Control::*list, EventType type, bool on) {
  Control* control = object().GetComponent<Control>();
  if (!control) return;
  // One callback per type is made on first use and kept, so that `Remove` is handed the same one
  // that `Add` was. `Change` shares it among up to three controls.
  Callback& callback = listed_[type];
  if (!callback) {
    callback = Callback::Of(
        [self = Ref(this), type](Arguments) { return self ? self->Call(type) : Value(); });
  }
  on ? (control->*list).Add(callback) : (control->*list).Remove(callback);
}

template <class Owner, class Function, class Handler>
void UIEventHandler::SetCallback(Function Owner::*callback, bool on, Handler handler) {
  // Replaces whatever the slot held; turning it off puts in an empty function. Without the
  // component nothing happens.
  if (Owner* owner = object().GetComponent<Owner>()) owner->*callback = on ? handler : Function();
}

void UIEventHandler::SetSubscribed(int type, bool on) {
  // The companions may outlive this component, and then their callbacks do nothing.
  Ref self(this);
  auto forward = [self, type](const auto&... values) {
    if (self) self->Call(type, values...);
  };

  switch (type) {
    case Click:
    case DoubleClick:
    case Press:
    case Select:
    case Scroll:
    case DragStart:
    case Drag:
    case DragOut:
    case DragOver:
    case DragEnd:
      // These events reach the listener methods in any case, so subscribing only sets the flag
      // that `Forwards` reads.
      notified_[size_t(type)] = on;
      return;
    case Submit:
      return SetListed(&UIInput::onSubmit, Submit, on);
    case Change:
      SetListed(&UIInput::onChange, Change, on);
      SetListed(&UIPopupList::onChange, Change, on);
      return SetListed(&UIProgressBar::onChange, Change, on);
    case FocusChange:
      return SetListed(&UIInput::onFocusChange, FocusChange, on);
    case ScrollDragStarted:
      return SetCallback(&UIScrollView::onDragStarted, on, forward);
    case ScrollDragFinished:
      return SetCallback(&UIScrollView::onDragFinished, on, forward);
    case ScrollMomentumMove:
      return SetCallback(&UIScrollView::onMomentumMove, on, forward);
    case ScrollStoppedMoving:
      return SetCallback(&UIScrollView::onStoppedMoving, on, forward);
    case UICenterOnChildOnCenter:
      return SetCallback(&UICenterOnChild::onCenter, on, forward);
    case UIPanelOnClipMove:
      // Scripts get `true` in place of the panel reference.
      return SetCallback(&UIPanel::onClipMove, on, [forward](UIPanel&) { forward(true); });
    case UIInputOnValidate:
      // Once this component is gone, the typed character passes unchanged.
      return SetCallback(&UIInput::onValidate, on, [self](const std::string&, int, char32_t typed) {
        return self ? self->Validate(typed) : typed;
      });
    case UIWrapContentOnInitializeItem:
      return SetCallback(&UIWrapContent::onInitializeItem, on, forward);
    case VideoPrePareCompleted:
      return SetVideoSubscribed(&VideoPlayer::prepare_completed, VideoPrePareCompleted, on);
    case VideoPlayEndOrLoop:
      return SetVideoSubscribed(&VideoPlayer::loop_point_reached, VideoPlayEndOrLoop, on);
  }
}

// Each addition forwards once more. A deletion takes one away and silences the rest.
void UIEventHandler::SetVideoSubscribed(Signal<> VideoPlayer::*notification, EventType type,
                                        bool on) {
  if (!on) {
    notified_[type] = false;
    // Takes out a single entry. After three additions and one deletion, two subscriptions remain
    // but stay silent; a further addition raises the flag, and each event is then forwarded three
    // times.
    video_subscriptions_.extract(type);
  } else if (auto* player = object().GetComponent<VideoPlayer>()) {
    notified_[type] = true;
    auto forward = [self = Ref(this), type] {
      if (self && self->notified_[type]) self->Call(type);
    };
    video_subscriptions_.emplace(type, (player->*notification).Subscribe(forward));
  }
}

// The script answers with the character to take; anything else rejects the keystroke.
char32_t UIEventHandler::Validate(char32_t typed) const {
  Value reply = Call(UIInputOnValidate, EncodeUtf8({&typed, 1}));
  // As everywhere in Lua, a number reads as its text.
  bool readable = reply.is(Value::Kind::Text) || reply.is(Value::Kind::Number);
  if (!readable) return 0;
  std::u32string characters =
      DecodeUtf8(reply.is(Value::Kind::Text) ? reply.text() : reply.ToString());
  // Exactly one character is taken: "a" gives that letter, while "ab" or an empty text gives 0.
  return characters.size() == 1 ? characters[0] : 0;
}

bool UIEventHandler::Forwards(EventType type) const {
  // A drag goes on when the script switches the collider off to see what lies under the object.
  bool of_own_drag = type == DragStart || type == Drag || type == DragEnd;
  // So a click needs both its flag and an enabled box collider, while a running drag needs just
  // its flag.
  return notified_[type] && (of_own_drag || isColliderEnabled());
}

bool UIEventHandler::isColliderEnabled() const {
  // The 2D box is looked at only when there is no 3D one, so a disabled 3D box decides.
  const Collider* collider = object().GetComponent<BoxCollider>();
  if (!collider) collider = object().GetComponent<BoxCollider2D>();
  return collider && collider->enabled();
}

UIEventHandler* UIEventHandler::GetUnderHandler() const {
  UICamera* camera = UICamera::current();
  if (!camera || UICamera::last_hit().object != &object()) return nullptr;
  for (const UIHit& hit : camera->RaycastAll(UICamera::last_event_position())) {
    // Hits without a box collider are passed over, and one with a collider but no handler does not
    // end the search.
    if (hit.object == &object() || !hit.object->GetComponent<BoxCollider>()) continue;
    if (auto* handler = hit.object->GetComponent<UIEventHandler>()) return handler;
  }
  return nullptr;
}

}  // namespace skiff
