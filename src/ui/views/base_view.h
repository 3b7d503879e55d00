// Binds the named children of a scene object to typed fields, each named after its child and kind,
// as in `TipLabel_UILabel`. A view does not own its object, and counts as none once that is gone.
#pragma once

#include <string_view>
#include <vector>

#include "core/scene/scene_object_ext.h"

namespace skiff {

class BaseView {
 public:
  virtual ~BaseView() = default;

  static bool IsViewDestroy(const BaseView* view) { return !view || !view->gameObject; }

  void Setup(Transform& root) {
    gameObject = &root.object();
    InitElementBinding();
    AfterInitElementBinding();
  }
  void Dispose() { OnDispose(); }

  // These give null for a view that counts as none.
  Transform* transform() const { return GetComponent<Transform>(); }
  template <class T>
  T* GetComponent() const {
    return gameObject ? gameObject->GetComponent<T>() : nullptr;
  }

  // Equal when they are one view, or both count as none.
  bool operator==(const BaseView& other) const {
    return this == &other || (*this == nullptr && other == nullptr);
  }
  bool operator==(std::nullptr_t) const { return IsViewDestroy(this); }

  Ref<SceneObject> gameObject;

 protected:
  virtual void InitElementBinding() {}
  virtual void AfterInitElementBinding() {}
  virtual void OnDispose() {}

  // Sets `field` to the object at that path, or to its component; to null when there is none.
  void Bind(Ref<SceneObject>& field, std::string_view path) const {
    field = SceneObjectExt::FindCom(gameObject, path);
  }
  template <class T>
  void Bind(Ref<T>& field, std::string_view path) const {
    field = SceneObjectExt::FindScript<T>(gameObject, path);
  }
};

// For a view that may be missing. One that counts as none is logged, and gives nothing.
namespace BaseViewExt {

// The view's object; without one, null and an error that names `operation`.
SceneObject* ObjectOf(const BaseView* view, std::string_view operation);

template <class T>
T* GetComponent(const BaseView* view) {
  SceneObject* object = ObjectOf(view, "GetComponent");
  return object ? object->GetComponent<T>() : nullptr;
}

template <class T>
std::vector<T*> GetComponentsInChildren(const BaseView* view, Inactive inactive) {
  SceneObject* object = ObjectOf(view, "GetComponentsInChildren");
  return object ? object->GetComponentsInChildren<T>(inactive) : std::vector<T*>();
}

}  // namespace BaseViewExt

}  // namespace skiff
