// A named node of a scene that carries a transform and any other components.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace skiff {

class Value;

// Whether a search looks at inactive objects too.
enum class Inactive { Skip, Include };

class SceneObject final : public Object {
 public:
  // An active object at the origin of `parent` and on its layer, or at the top of the active scene.
  static SceneObject& New(std::string name, Transform* parent = nullptr);

  // The first active object whose path ends in `path`: a name, or names joined by "/". With a
  // leading "/" the path starts at the top of a scene.
  static SceneObject* Find(std::string_view path);

  Transform& transform() const { return *transform_; }
  // The names from the top of the hierarchy down, joined by "/".
  std::string Path() const;

  bool active_self() const { return active_self_; }
  // Active itself, under active ancestors and in a scene. A template never is.
  bool active() const { return active_; }
  void SetActive(bool active);

  int layer() const { return layer_; }
  // Throws outside 0..31.
  void SetLayer(int layer);
  void SetLayerWithDescendants(int layer);

  // On an active object the component has woken by the time these return.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    T& component = Create<T>(std::forward<Args>(args)...);
    Attach(component);
    return component;
  }
  Component& AddComponent(const ClassInfo& type);

  // The transform first. Copy the list before doing anything that may change it.
  const std::vector<Component*>& components() const { return components_; }

  // `T` may be any base class or interface of the component.
  template <class T>
  T* GetComponent() const {
    for (Component* component : components_) {
      if (T* found = dynamic_cast<T*>(component)) return found;
    }
    return nullptr;
  }
  Component* GetComponent(const ClassInfo& type) const;

  template <class T>
  T& GetOrAddComponent() {
    T* found = GetComponent<T>();
    return found ? *found : AddComponent<T>();
  }

  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    Collect(found);
    return found;
  }

  // On this object or the nearest ancestor that has one, active or not.
  template <class T>
  T* GetComponentInParents() const {
    for (const Transform* at = transform_; at; at = at->parent()) {
      if (T* found = at->object().GetComponent<T>()) return found;
    }
    return nullptr;
  }

  // On this object and below it, depth first. The object itself is searched even when inactive.
  template <class T>
  std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<T*> found;
    for (SceneObject* object : Subtree(inactive)) object->Collect(found);
    return found;
  }
  template <class T>
  T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
    for (SceneObject* object : Subtree(inactive)) {
      if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
  }
  std::vector<SceneObject*> Subtree(Inactive inactive) const;

  // Calls the described method of that name on each component that has one, when this object is
  // active. Failures are logged. False when nobody received it.
  bool SendMessage(std::string_view method);
  bool SendMessage(std::string_view method, const Value& argument);

 private:
  friend class Component;
  friend class Lifecycle;
  friend class SceneGraph;
  friend class Transform;

  SceneObject() = default;

  template <class T>
  void Collect(std::vector<T*>& found) const {
    for (Component* component : components_) {
      if (T* match = dynamic_cast<T*>(component)) found.push_back(match);
    }
  }
  void Attach(Component& component);
  void Dismantle() override;

  Transform* transform_ = nullptr;
  std::vector<Component*> components_;
  int layer_ = 0;
  int scene_ = 0;  // counts only at the top of a hierarchy
  bool active_self_ = true;
  bool active_ = false;
};

}  // namespace skiff
