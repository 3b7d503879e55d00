// Callbacks that can be told apart, so that they can be taken off a list again, and such a list.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/object.h"

namespace skiff {

template <class... Args>
class Delegate {
 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}

  // Equal to its own copies and, for a plain function, to any other delegate of that function.
  template <std::invocable<Args...> F>
  requires(!std::is_same_v<F, Delegate>) Delegate(F function) {
    Function call = std::move(function);
    if (call) bound_ = std::make_shared<Bound>(Bound{std::move(call), nullptr, &Same<Plain>});
  }

  // Equal to any other delegate of that object and method. One of the engine's objects is not
  // called once it is destroyed; any other must outlive its delegates.
  template <class T, class Method>
  Delegate(T* target, Method method)
      : bound_(std::make_shared<Bound>(
            Bound{Member<T, Method>{target, method}, target, &Same<Member<T, Method>>})) {}

  explicit operator bool() const { return bound_ != nullptr; }
  const void* target() const { return bound_ ? bound_->target : nullptr; }

  bool operator==(const Delegate& other) const {
    return bound_ == other.bound_ ||
           (bound_ && other.bound_ && bound_->same(bound_->call, other.bound_->call));
  }

  void operator()(Args... args) const { bound_->call(args...); }

 private:
  using Function = std::function<void(Args...)>;
  using Plain = void (*)(Args...);

  struct Bound {
    Function call;
    const void* target;
    bool (*same)(const Function&, const Function&);
  };

  template <class T, class Method>
  struct Member {
    void operator()(Args... args) const {
      if (T* live = target) std::invoke(method, live, args...);
    }
    bool operator==(const Member&) const = default;

    std::conditional_t<std::derived_from<T, Object>, Ref<T>, T*> target;
    Method method;
  };

  template <class Held>
  static bool Same(const Function& one, const Function& other) {
    const Held* first = one.template target<Held>();
    const Held* second = other.template target<Held>();
    return first && second && *first == *second;
  }

  std::shared_ptr<const Bound> bound_;
};

// A change makes a new list, so a call goes on over the list as it was and allocates nothing.
template <class... Args>
class DelegateList {
 public:
  using Item = Delegate<Args...>;

  DelegateList() = default;
  DelegateList(const Item& item) { Add(item); }

  bool empty() const { return !items_ || items_->empty(); }

  // One that is listed already moves to the end.
  void Add(const Item& item) {
    if (!item) return;
    auto items = Without([&](const Item& listed) { return listed == item; });
    items->push_back(item);
    items_ = std::move(items);
  }
  void Remove(const Item& item) {
    items_ = Without([&](const Item& listed) { return listed == item; });
  }
  void RemoveTarget(const void* target) {
    if (target) items_ = Without([&](const Item& listed) { return listed.target() == target; });
  }

  template <class Visit>
  void ForEach(Visit visit) const {
    if (auto items = items_) std::for_each(items->begin(), items->end(), visit);
  }

  // An exception ends the call.
  void operator()(Args... args) const {
    ForEach([&](const Item& item) { item(args...); });
  }

 private:
  template <class Unwanted>
  std::shared_ptr<std::vector<Item>> Without(Unwanted unwanted) const {
    auto kept = std::make_shared<std::vector<Item>>(items_ ? *items_ : std::vector<Item>());
    std::erase_if(*kept, unwanted);
    return kept;
  }

  std::shared_ptr<const std::vector<Item>> items_;
};

}  // namespace skiff
