/*
 * Gives each object a slot and a generation, and destroys it in two steps. DestroyNow dismantles
 * the object and frees its slot at once, so handles read null, while EndFrame releases the memory,
 * so plain pointers last until then. Destroy only notes the handle for EndFrame to act on.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/slot.h"
#include "engine/scene/object_table.h"
#include "engine/scene/scene_object.h"

namespace skiff {

detail::HandleEntry* detail::handle_entries = nullptr;
uint32_t detail::handle_count = 0;

namespace {

// Counts on from one engine to the next, so that a handle never comes back to life.
uint32_t last_generation = 0;

bool CanDestroy(Object* object) {
  if (!object || object->dying()) return false;
  auto* transform = dynamic_cast<Transform*>(object);
  if (transform && !transform->object().dying()) {
    throw std::invalid_argument("A transform goes only with its scene object");
  }
  return true;
}

}  // namespace

ObjectTable::~ObjectTable() {
  DestroyAll();
  // Cleared only after DestroyAll, whose callbacks still resolve handles through the table.
  detail::handle_entries = nullptr;
  detail::handle_count = 0;
}

void ObjectTable::Adopt(std::unique_ptr<Object> object) {
  if (free_indices_.empty()) {
    free_indices_.push_back(entries_.size());
    entries_.emplace_back();
    // Growing the vector may move it, so the pointer that Resolve reads must be renewed.
    detail::handle_entries = entries_.data();
    detail::handle_count = entries_.size();
  }
  // 0 stands for no object, so the count wraps from 4294967295 to 1.
  if (++last_generation == 0) ++last_generation;
  Handle handle{free_indices_.back(), last_generation};
  free_indices_.pop_back();
  object->handle_ = handle;
  entries_[handle.index] = {object.release(), handle.generation};
}

void ObjectTable::DestroyNow(Object& object) {
  if (object.dying_) return;
  // Set before Dismantle, so that a destruction it triggers in turn returns at once.
  object.dying_ = true;
  Guarded([&] { object.Dismantle(); });
  // A reused slot gets a new generation: after slot 3 passes from generation 17 to 42, the handle
  // {3, 17} no longer matches and resolves to null.
  entries_[object.handle_.index] = {};
  free_indices_.push_back(object.handle_.index);
  destroyed_.emplace_back(&object);
}

void ObjectTable::EndFrame() {
  // Both lists can grow while they are worked off.
  while (!doomed_.empty() || !destroyed_.empty()) {
    for (size_t i = 0; i < doomed_.size(); ++i) {
      // Objects doomed twice, or destroyed meanwhile, resolve to null and are passed over.
      if (Object* object = Resolve(doomed_[i])) DestroyNow(*object);
    }
    doomed_.clear();
    for (size_t i = 0; i < destroyed_.size(); ++i) destroyed_[i].reset();
    destroyed_.clear();
  }
}

void ObjectTable::DestroyAll() {
  // Equal counts mean that no slot is in use. The loop repeats because callbacks may create
  // objects during the destruction.
  while (free_indices_.size() < entries_.size()) {
    // Oldest first, a scene object comes before its components.
    for (Object* object : AllObjects()) DestroyNow(*object);
    EndFrame();
  }
  EndFrame();
}

void detail::Adopt(std::unique_ptr<Object> object) { Slot<ObjectTable>().Adopt(std::move(object)); }

void ThrowMissingObject() { throw std::runtime_error("The object is missing or was destroyed"); }

void Destroy(Object* object) {
  if (CanDestroy(object)) Slot<ObjectTable>().DestroyLater(*object);
}

void DestroyNow(Object* object) {
  if (CanDestroy(object)) Slot<ObjectTable>().DestroyNow(*object);
}

std::vector<Object*> AllObjects() {
  std::vector<Object*> objects;
  for (uint32_t i = 0; i < detail::handle_count; ++i) {
    if (Object* object = detail::handle_entries[i].object) objects.push_back(object);
  }
  // Slots are reused, so age shows in the generation and not in the index.
  std::sort(objects.begin(), objects.end(),
            [](Object* a, Object* b) { return a->handle().generation < b->handle().generation; });
  return objects;
}

}  // namespace skiff
