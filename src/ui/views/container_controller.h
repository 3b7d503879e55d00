// A list of item components that is filled again and again, and reuses the items that it has:
//
//   list.StartAdding();
//   for (int i = 0; i < count; ++i) {
//     if (list.AddItemByPool(i, "UI/Row.prefab", &grid)) list.CurrentItem()->Show(data[i]);
//   }
//   list.EndAdding();
#pragma once

#include <algorithm>
#include <utility>

#include "ui/views/auto_cacher_helper.h"

namespace skiff {

template <std::derived_from<Component> T>
class ContainerController {
 public:
  virtual ~ContainerController() = default;

  // For items that are controllers: they are disposed too.
  static void StaticDespawn(ContainerController& controller) {
    for (const Ref<T>& item : std::exchange(controller.items_, {})) {
      if (!item) continue;
      Destroy(&item->object());
      item->Dispose();
    }
    controller.Dispose();
  }

  virtual void Setup() {
    if (!std::exchange(has_setup_, true)) Init();
  }
  // Destroys the items' objects.
  virtual void Dispose() {
    if (std::exchange(has_setup_, false)) OnDispose();
  }

  const std::vector<Ref<T>>& ItemList() const { return items_; }
  int UseCount() const { return use_count_; }
  // The one added last.
  T* CurrentItem() const { return At(use_count_ - 1); }

  virtual bool IsUseCache(int index) const { return index < std::ssize(items_); }

  // Null reuses the item at a cached index; a new index needs an item. False when refused.
  virtual bool AddItem(int index, T* item) {
    if (IsUseCache(index)) {
      if (item || !At(index)) return false;
      At(index)->object().SetActive(true);
    } else {
      if (!item) return false;
      items_.push_back(item);
    }
    ++use_count_;
    return true;
  }
  // The item for a new index is on a copy of that template.
  virtual bool AddItemByPool(int index, const std::string& path, SceneObject* parent) {
    SceneObject* copy = IsUseCache(index) ? nullptr : AutoCacherHelper::AddChild(parent, path);
    return AddItem(index, copy ? &SceneObjectExt::GetMissingComponent<T>(*copy) : nullptr);
  }

  virtual void StartAdding() { use_count_ = 0; }
  // Hides the items that were not used.
  virtual void EndAdding() {
    for (int i = use_count_; i < std::ssize(items_); ++i) {
      if (T* item = At(i)) item->object().SetActive(false);
    }
  }
  virtual void DeactiveItemList() {
    StartAdding();
    EndAdding();
  }

 protected:
  virtual void Init() { use_count_ = 0; }
  virtual void OnDispose() {
    for (const Ref<T>& item : items_) {
      if (item) Destroy(&item->object());
    }
    items_.clear();
    use_count_ = 0;
  }

 private:
  T* At(int index) const {
    return index >= 0 && index < std::ssize(items_) ? items_[size_t(index)].get() : nullptr;
  }

  std::vector<Ref<T>> items_;
  int use_count_ = 0;
  bool has_setup_ = false;
};

}  // namespace skiff
