// Helpers on scene objects: finding components and children, re-parenting, and panel depths. Where
// one takes a pointer, a missing object gives nothing and does nothing.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"

namespace skiff {

// A component that sets itself up whenever `GetMissingComponent` hands it out.
class BindableComponent {
 public:
  virtual void BindComponent() = 0;

 protected:
  ~BindableComponent() = default;
};

namespace SceneObjectExt {

// The most transforms that `GetTransformRoot` examines.
inline constexpr int MaxParentLevels = 32;

// Added when it is missing.
template <class T>
T& GetMissingComponent(SceneObject& go) {
  T& component = go.GetOrAddComponent<T>();
  Component* base = &component;
  if (auto* bindable = dynamic_cast<BindableComponent*>(base)) bindable->BindComponent();
  return component;
}

// The component of the descendant at that path.
template <class T>
T* FindScript(SceneObject* UIcomponent, std::string_view childComponentName) {
  Transform* child = UIcomponent ? UIcomponent->transform().Find(childComponentName) : nullptr;
  return child ? child->object().GetComponent<T>() : nullptr;
}

// These destroy at the end of the frame.
template <class T>
void RemoveComponent(const SceneObject& go) {
  Destroy(go.GetComponent<T>());
}
template <class T>
void RemoveComponent(const Component& component) {
  RemoveComponent<T>(component.object());
}
template <class T>
void RemoveAllComponent(const SceneObject& go) {
  for (T* component : go.GetComponents<T>()) Destroy(component);
}
template <class T>
void RemoveAllComponent(const Component& component) {
  RemoveAllComponent<T>(component.object());
}

// That component of each direct child which has one.
std::vector<Component*> GetComponentsEasy(const SceneObject& gameObject, const ClassInfo& type);

// The descendant at that path. Warns of a missing object.
SceneObject* FindCom(SceneObject* UIcomponent, std::string_view childComponentName);
// `root` itself when it has that name; else what lies at that path below it or, depth first, below
// any descendant.
Transform* GetChildTransform(Transform& root, std::string_view childName);
// The names from just below `root` down to `obj`; from the top when `obj` is not under `root`.
std::string GetHierarchyWithRoot(const Transform* obj, const Transform* root);
// The top of its hierarchy; null when that is too far up.
Transform* GetTransformRoot(const Component& monoCom);

void SetParent(SceneObject& gameObject, Transform* parent, bool zeroPosition, bool zeroEulerAngles,
               bool oneScale);
void SetParentKeepLocal(SceneObject& gameObject, Transform* parent);
// These put a copy of `original`, or `child` itself, at that place under `parent`, unturned,
// unscaled and with all of it on the parent's layer.
SceneObject* AddChild(SceneObject& parent, const SceneObject* original, float localX, float localY,
                      float localZ);
SceneObject* AddPoolChild(SceneObject* parent, SceneObject* child, float localX = 0,
                          float localY = 0, float localZ = 0);
// At the parent's origin; a negative `index` makes it the last child.
void ReparentTransform(Transform* parent, Transform* child, int index);
void RemoveChildren(SceneObject* go);
void RemoveChildren(Transform* t);

// The depth of the nearest panel above `go`, looking no higher than an object named "UICamera"; 0
// when there is none.
int ParentPanelDepth(const SceneObject* go);
// Shifts the depths of the panels on and below `go` together, so that the lowest is `depth`, or
// one more than `ParentPanelDepth(parent)`.
void ResetPanelsDepth(const SceneObject* go, int depth);
void ResetPanelsDepth(const SceneObject* go, const SceneObject* parent);

}  // namespace SceneObjectExt

}  // namespace skiff
