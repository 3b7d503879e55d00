// The engine's objects (scene objects, components, assets) and the handles to them.
//
// The engine owns each object. Keep a `Ref`, which reads as null once the object is destroyed. A
// plain pointer or reference is good until the end of the frame, even when a callback destroys the
// object meanwhile: its memory goes only then. Main thread only.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/reflected.h"

namespace skiff {

class Object;

struct Handle {
  uint32_t index = 0;
  uint32_t generation = 0;  // no two objects of a process share one; 0 stands for no object

  bool operator==(const Handle&) const = default;
};

namespace detail {
struct HandleEntry {
  Object* object;
  uint32_t generation;
};
// The running engine's handle table; empty between engines.
extern HandleEntry* handle_entries;
extern uint32_t handle_count;

void Adopt(std::unique_ptr<Object> object);
}  // namespace detail

inline Object* Resolve(Handle handle) {
  if (handle.index >= detail::handle_count) return nullptr;
  const detail::HandleEntry& entry = detail::handle_entries[handle.index];
  return entry.generation == handle.generation ? entry.object : nullptr;
}

class Object : public Reflected {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  virtual const std::string& name() const { return name_; }
  virtual void SetName(std::string name) { name_ = std::move(name); }

  // Null during the constructor.
  Handle handle() const { return handle_; }
  int instance_id() const { return int(handle_.generation); }
  bool alive() const { return Resolve(handle_) != nullptr; }
  // True from the moment its destruction begins.
  bool dying() const { return dying_; }

 protected:
  // Called once, while handles to the object still work.
  virtual void Dismantle() {}

 private:
  friend class ObjectTable;

  std::string name_;
  Handle handle_;
  bool dying_ = false;
};

[[noreturn]] void ThrowMissingObject();

// A handle to a `T`. It converts to and from a pointer; `->` and `*` throw when the object is gone.
// `T` need only be complete where the handle is set or followed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : handle_(object ? object->handle() : Handle()) {}
  template <class Derived>
  requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other)
      : handle_(other.handle()) {}

  T* get() const { return static_cast<T*>(Resolve(handle_)); }
  operator T*() const { return get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* object = get();
    if (!object) ThrowMissingObject();
    return *object;
  }

  Handle handle() const { return handle_; }

 private:
  Handle handle_;
};

// Makes an object that is not part of a scene, such as an asset. It lives until it is destroyed.
template <class T, class... Args>
T& Create(Args&&... args) {
  T* object = new T(std::forward<Args>(args)...);
  detail::Adopt(std::unique_ptr<Object>(object));
  return *object;
}

// Destroys at the end of the frame, or at once. Null and destroyed objects are passed over.
void Destroy(Object* object);
void DestroyNow(Object* object);

// Every live object, oldest first.
std::vector<Object*> AllObjects();

}  // namespace skiff
