/*
 * Keeps callbacks in the order in which they were added, each of them once, and calls them in that
 * order.
 */
#include "toolkit/ui_callback_list.h"

#include <algorithm>

namespace skiff {

void UICallbackList::Add(const Callback& callback) {
  if (callback && std::ranges::count(callbacks_, callback) == 0) callbacks_.push_back(callback);
}

Callback UICallbackList::Add(std::function<void()> action) {
  Callback callback = FromValue<Callback>(ToValue(action));
  Add(callback);
  return callback;
}

void UICallbackList::Remove(const Callback& callback) { std::erase(callbacks_, callback); }

void UICallbackList::operator()() const {
  // Runs over a copy, so callbacks may change the list; one removed meanwhile is still called this
  // time.
  for (const Callback& callback : std::vector(callbacks_)) callback();
}

UICallbackList Converter<UICallbackList>::From(const Value& value) {
  UICallbackList list;
  if (value.is(Value::Kind::Table)) {
    for (const Value& item : value.table().items) list.Add(FromValue<Callback>(item));
  } else {
    list.Add(FromValue<Callback>(value));
  }
  return list;
}

}  // namespace skiff
