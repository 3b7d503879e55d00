// Calls a changing set of objects once in each late frame, in the order in which they joined.
// Joining and leaving allocate nothing and may happen during the pass. Main thread only.
#pragma once

#include <cstdint>

namespace skiff::UpdateManager {

class LateUpdateList;

class ILateUpdateObj {
 public:
  ILateUpdateObj() = default;
  ILateUpdateObj(const ILateUpdateObj&) = delete;
  ILateUpdateObj& operator=(const ILateUpdateObj&) = delete;

  virtual void CustomLateUpdate() = 0;

  bool registered() const { return node_.list != nullptr; }

 protected:
  // Leaves the list.
  virtual ~ILateUpdateObj();

 private:
  friend class LateUpdateList;

  struct Node {
    LateUpdateList* list = nullptr;
    ILateUpdateObj* previous = nullptr;
    ILateUpdateObj* next = nullptr;
    uint64_t last_pass = 0;
    int calls = 0;  // in that pass
  };

  Node node_;
};

// Each does nothing when that is so already.
void Add(ILateUpdateObj& object);
void Remove(ILateUpdateObj& object);

// One pass. It reaches an object that joins meanwhile, unless it is calling the last one by then,
// and one that joins again, a few times at most. An exception is logged and the pass goes on.
void CallLateUpdate();

}  // namespace skiff::UpdateManager
