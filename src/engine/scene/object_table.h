// Owns the engine's objects and gives out their handles. For the engine's own use.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/object.h"

namespace skiff {

class ObjectTable {
 public:
  ~ObjectTable();

  void Adopt(std::unique_ptr<Object> object);
  void DestroyLater(const Object& object) { doomed_.push_back(object.handle()); }
  void DestroyNow(Object& object);

  // Carries out the deferred destructions and frees the memory of every destroyed object.
  void EndFrame();
  void DestroyAll();

 private:
  std::vector<detail::HandleEntry> entries_;
  std::vector<uint32_t> free_indices_;
  std::vector<Handle> doomed_;
  std::vector<std::unique_ptr<Object>> destroyed_;
};

}  // namespace skiff
