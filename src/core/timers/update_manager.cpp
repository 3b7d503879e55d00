/*
 * Keeps a doubly linked list threaded through its members and walks it once per pass. The cursor
 * lives in the list, so unlinking from inside a callback can correct it. Adding goes through the
 * shared list, but removal finds the list through the object's own node, so an object that never
 * joined costs nothing to remove.
 */
#include "core/timers/update_manager.h"

#include <utility>

#include "core/log/game_debug.h"
#include "engine/base/log.h"
#include "engine/base/slot.h"

namespace skiff::UpdateManager {

// Objects that leave and join again would otherwise keep a pass going for ever.
constexpr int kMostCallsInAPass = 4;

// Linked through the objects themselves.
class LateUpdateList {
 public:
  // Clears the link of each object that outlives the list, so that its own destructor later finds
  // nothing to leave.
  ~LateUpdateList() {
    while (first_) Unlink(*first_);
  }

  void Append(ILateUpdateObj& object) {
    ILateUpdateObj::Node& node = object.node_;
    if (node.list) return;
    // The pass number and call count survive leaving and joining again; resetting them here would
    // defeat the limit on calls.
    node = {this, last_, nullptr, node.last_pass, node.calls};
    (last_ ? last_->node_.next : first_) = &object;
    last_ = &object;
  }

  static void Unlink(ILateUpdateObj& object) {
    ILateUpdateObj::Node& node = object.node_;
    LateUpdateList* list = std::exchange(node.list, nullptr);
    if (!list) return;
    // Without this the pass would go on to an object that has left and may be destroyed.
    if (list->cursor_ == &object) list->cursor_ = node.next;
    (node.previous ? node.previous->node_.next : list->first_) = node.next;
    (node.next ? node.next->node_.previous : list->last_) = node.previous;
  }

  void RunPass() {
    ++pass_;
    for (cursor_ = first_; cursor_;) {
      // The cursor moves on before the call, and the object is not touched after it, so a callback
      // may remove or destroy its own object.
      ILateUpdateObj& object = *std::exchange(cursor_, cursor_->node_.next);
      if (std::exchange(object.node_.last_pass, pass_) != pass_) object.node_.calls = 0;
      if (++object.node_.calls > kMostCallsInAPass) continue;
      try {
        object.CustomLateUpdate();
      } catch (const std::exception& failure) {
        GameDebug::LogError(FullText(failure));
      }
    }
  }

 private:
  ILateUpdateObj* first_ = nullptr;
  ILateUpdateObj* last_ = nullptr;
  ILateUpdateObj* cursor_ = nullptr;  // the one that the running pass calls next
  uint64_t pass_ = 0;
};

ILateUpdateObj::~ILateUpdateObj() { Remove(*this); }

void Add(ILateUpdateObj& object) { Slot<LateUpdateList>().Append(object); }

void Remove(ILateUpdateObj& object) { LateUpdateList::Unlink(object); }

void CallLateUpdate() { Slot<LateUpdateList>().RunPass(); }

}  // namespace skiff::UpdateManager
