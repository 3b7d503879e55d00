/*
 * Exposes UIEventHandler to scripts by building its description while the constant below is
 * initialised. A script sets an id and adds the event types it wants; Call forwards one by hand.
 * Ids and types arrive as raw values and pass through one lenient conversion before they reach the
 * handler.
 */
#include "ui/events/ui_event_handler.h"

#include "engine/base/text.h"
#include "engine/reflect/describe.h"

namespace skiff {
namespace {

// As Lua reads an integer: what is neither a number nor the text of one is 0.
int IntegerOf(const Value& value) {
  // Text that parses counts as its number, so "7" gives 7, while "abc" falls back to 0. A value of
  // any other kind gives 0 too.
  if (value.is(Value::Kind::Text)) return ParseInt(value.text()).value_or(0);
  return value.is(Value::Kind::Number) ? ToInt(value.number()) : 0;
}

// Each Doc text belongs to the entry just above it, so the two have to move together.
const auto kUIEventHandler =
    Describe<UIEventHandler, Component>(
        "UIEventHandler",
        "Forwards the UI events of its object to the global event callback, as (id, type, ...).")
        .Method("SetEventID(id)",
                [](UIEventHandler& self, const Value& id) { self.SetEventID(IntegerOf(id)); })
        .Method("AddEventType(type)",
                [](UIEventHandler& self, const Value& type) { self.AddEventType(IntegerOf(type)); })
        .Doc(
            "1 submit, 2 click, 3 double click, 5 press (pressed), 6 select, 7 wheel, 8 change, 9 "
            "focus change, 11 drag start, 12 drag (delta), 13 drag out, 14 drag over, 15 drag end; "
            "of a scroll view 21 drag started, 22 drag finished, 23 momentum, 24 stopped; 31 "
            "centred (object), 41 clip moved (true), 51 validate (character; return the one to "
            "take), 52 wrap-content item (item, wrap index, real index); of a video player 61 "
            "prepared, 62 ended or looped.")
        .Method("DelEventType(type)",
                [](UIEventHandler& self, const Value& type) { self.DelEventType(IntegerOf(type)); })
        .Method("GetUnderHandler()", &UIEventHandler::GetUnderHandler)
        .Doc("The handler under this one at the last pointer position: what it was dropped on.")
        .Method("Call(type)",
                [](UIEventHandler& self, const Value& type) { self.Call(IntegerOf(type)); })
        .Doc("Forwards (id, type) now.");

}  // namespace
}  // namespace skiff
