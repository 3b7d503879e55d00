/*
 * Builds, searches, changes and takes apart the objects of a scene. A new object starts as a
 * template, takes its parent's layer and then enters a scene. Whatever can alter its activity ends
 * in a call to Lifecycle, made after the object's own fields are up to date. Searches and messages
 * work on copied lists, because the code they reach may change the hierarchy.
 */
#include "engine/scene/scene_object.h"

#include <stdexcept>

#include "engine/base/slot.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scenes.h"

namespace skiff {
namespace {

// The first object goes in unchecked. An inactive child is skipped with its whole branch, whatever
// the flags below it say.
void CollectSubtree(SceneObject& object, Inactive inactive, std::vector<SceneObject*>& objects) {
  objects.push_back(&object);
  for (Transform* child : object.transform().children()) {
    if (inactive == Inactive::Include || child->object().active_self()) {
      CollectSubtree(child->object(), inactive, objects);
    }
  }
}

// Eats the path from its end while climbing. For B under a top object A, "/A/B" shrinks to "/A"
// and then to nothing at the top, which matches. "/B" is used up while B still has a parent, so it
// fails.
bool PathEndsIn(const SceneObject& object, std::string_view path) {
  if (!path.ends_with(object.name())) return false;
  path.remove_suffix(object.name().size());
  if (path.empty()) return true;
  if (!path.ends_with('/')) return false;
  path.remove_suffix(1);
  Transform* parent = object.transform().parent();
  return parent ? !path.empty() && PathEndsIn(parent->object(), path) : path.empty();
}

// A receiver may deactivate the object or destroy a sibling component, so both are checked again
// before each call.
bool Broadcast(const SceneObject& object, std::string_view method, Arguments arguments) {
  bool received = false;
  for (Component* component : object.GetComponents<Component>()) {
    if (!object.active() || component->dying()) continue;
    received |= Lifecycle::Deliver(*component, method, arguments);
  }
  return received;
}

}  // namespace

SceneObject& SceneObject::New(std::string name, Transform* parent) {
  SceneObject& object = SceneGraph::NewTemplate(std::move(name));
  // Written directly, as the object is still a template and there is nobody to tell.
  if (parent) object.layer_ = parent->object().layer_;
  SceneGraph::Enter(object, parent);
  return object;
}

SceneObject* SceneObject::Find(std::string_view path) {
  for (SceneObject* root : Scenes::Roots()) {
    if (!root->active()) continue;
    for (SceneObject* object : root->Subtree(Inactive::Skip)) {
      if (PathEndsIn(*object, path)) return object;
    }
  }
  return nullptr;
}

std::string SceneObject::Path() const {
  Transform* parent = transform_->parent();
  return parent ? parent->object().Path() + "/" + name() : name();
}

void SceneObject::SetActive(bool active) {
  if (std::exchange(active_self_, active) != active) Lifecycle::Refresh({this});
}

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) throw std::out_of_range("A layer is a number from 0 to 31");
  // The new layer is stored before anyone hears of it; an inactive object changes silently.
  if (std::exchange(layer_, layer) != layer && active_) Lifecycle::LayerChanged(*this);
}

void SceneObject::SetLayerWithDescendants(int layer) {
  // A number out of range throws at the first object, before any layer has changed.
  for (SceneObject* object : Subtree(Inactive::Include)) object->SetLayer(layer);
}

Component& SceneObject::AddComponent(const ClassInfo& type) {
  // The transform is refused because each object gets its one transform in NewTemplate.
  if (!type.create_component || &type == &ClassInfo::Of<Transform>()) {
    throw std::invalid_argument(type.name + " is not a component that can be added");
  }
  auto& component = static_cast<Component&>(type.create_component());
  Attach(component);
  return component;
}

Component* SceneObject::GetComponent(const ClassInfo& type) const {
  for (Component* component : components_) {
    if (type.cast && type.cast(component)) return component;
  }
  return nullptr;
}

std::vector<SceneObject*> SceneObject::Subtree(Inactive inactive) const {
  std::vector<SceneObject*> objects;
  CollectSubtree(transform_->object(), inactive, objects);
  return objects;
}

bool SceneObject::SendMessage(std::string_view method) { return Broadcast(*this, method, {}); }

bool SceneObject::SendMessage(std::string_view method, const Value& argument) {
  return Broadcast(*this, method, {&argument, 1});
}

void SceneObject::Attach(Component& component) {
  // Nothing would own the component's place on a dying object, so it is destroyed before the
  // throw.
  if (dying()) {
    DestroyNow(&component);
    ThrowMissingObject();
  }
  component.object_ = this;
  components_.push_back(&component);
  Lifecycle::Refresh(component);
}

// Everything below is disabled first. An object's own components then go before its children, so
// that OnDestroy still finds those.
void SceneObject::Dismantle() {
  Lifecycle::Refresh({this});
  for (Component* component : GetComponents<Component>()) {
    if (component != transform_) DestroyNow(component);
  }
  // The list is read afresh each time round, since destroying a child shortens it.
  while (!transform_->children_.empty()) {
    Transform* child = transform_->children_.back();
    DestroyNow(&child->object());
    // One that was dying already is still on the stack, further up.
    if (child->parent_ == transform_) child->Detach();
  }
  transform_->Detach();
  // After Detach this is a top or was one already; either way it must leave the map of roots
  // before the transform goes.
  Slot<SceneGraph>().Place(*this, SceneGraph::kNoScene);
  DestroyNow(transform_);
}

}  // namespace skiff
