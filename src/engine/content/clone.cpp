/*
 * Copies a hierarchy of scene objects in steps: it notifies the original's components, builds the
 * objects and components of the copy, carries over the stored properties, and then reports the new
 * components as loaded. Building fills a map from originals to copies, by which the properties'
 * references are redirected. `CloneAsTemplate` stops there, while `Instantiate` also enters the
 * finished copy into the scene graph.
 */
#include <unordered_map>

#include "engine/content/object_template.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_graph.h"

namespace skiff {
namespace {

// Makes all objects and components first and copies the properties afterwards, when it is known
// what each reference into the original becomes.
class Cloner {
 public:
  SceneObject& Clone(const SceneObject& original) {
    // Comes before any copying, so that whatever a component changes in itself here is carried
    // over.
    for (Component* component : original.GetComponentsInChildren<Component>(Inactive::Include)) {
      Lifecycle::BeforeClone(*component);
    }
    SceneObject& copy = SceneGraph::NewTemplate(original.name());
    CopyObject(original, copy);
    for (auto [from, to] : components_) CopyProperties(*from, *to, 0);
    // A loop of its own, so that when a component hears of it, the others have their properties as
    // well.
    for (auto [from, to] : components_) Lifecycle::Loaded(*to);
    return copy;
  }

 private:
  static constexpr int kDeepestRecord = 16;

  void CopyObject(const SceneObject& original, SceneObject& copy) {
    const Transform& from = original.transform();
    Transform& to = copy.transform();
    copies_[&original] = &copy;
    // A new object already has its transform, so the two are paired here and the transform is
    // skipped among the components below.
    copies_[&from] = &to;
    copy.SetLayer(original.layer());
    copy.SetActive(original.active_self());
    to.SetLocalPosition(from.local_position());
    to.SetLocalRotation(from.local_rotation());
    to.SetLocalScale(from.local_scale());

    for (Component* component : original.components()) {
      if (component == &from) continue;
      const ClassInfo* type = ClassInfo::Find(typeid(*component));
      // A component whose type is unknown or cannot be created is left out. References to it go on
      // pointing at the original's.
      if (!type || !type->create_component) continue;
      Component& added = copy.AddComponent(*type);
      copies_[component] = &added;
      components_.emplace_back(component, &added);
    }
    for (Transform* child : from.children()) {
      CopyObject(child->object(), SceneObject::New(child->name(), &to));
    }
  }

  void CopyProperties(Reflected& from, Reflected& to, int depth) {
    for (const PropertyInfo* property : from.Class().StoredProperties()) {
      Guarded([&] {
        Value value = Remap(property->Get(&from), depth);
        // A null is written only where it replaces something. When both sides are null, the setter
        // is not called.
        if (!value.is_nil() || !property->Get(&to).is_nil()) property->Set(&to, value);
      });
    }
  }

  // Gives what the copy should hold in place of `value`. Objects outside the hierarchy have no
  // entry in the map and stay shared with the original.
  Value Remap(const Value& value, int depth) {
    if (auto copy = copies_.find(value.object()); copy != copies_.end())
      return ToValue(copy->second);

    if (value.is(Value::Kind::Table)) {
      Table table = value.table();
      for (Value& item : table.items) item = Remap(item, depth);
      for (auto& [key, item] : table.fields) item = Remap(item, depth);
      return ToValue(std::move(table));
    }
    // Records are copied so that original and copy do not share one. Only records add to the
    // depth: 16 nested ones are copied and the next is shared, which also ends a chain that leads
    // back to itself.
    if (value.is(Value::Kind::Shared) && depth < kDeepestRecord) {
      const ClassInfo& type = value.instance()->Class();
      // Such a record is shared as well, since a new one could not be made or would lack what this
      // one holds.
      if (!type.create_record || type.StoredProperties().empty()) return value;
      std::shared_ptr<Shared> record = type.create_record();
      CopyProperties(*value.instance(), *record, depth + 1);
      return ToValue(record);
    }
    return value;
  }

  std::unordered_map<const Object*, Object*> copies_;
  std::vector<std::pair<Component*, Component*>> components_;
};

}  // namespace

SceneObject& CloneAsTemplate(const SceneObject& original) { return Cloner().Clone(original); }

SceneObject& Instantiate(const SceneObject& original, Transform* parent) {
  SceneObject& copy = CloneAsTemplate(original);
  SceneGraph::Enter(copy, parent);
  return copy;
}

}  // namespace skiff
