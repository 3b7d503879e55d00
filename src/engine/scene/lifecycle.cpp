/*
 * Turns changes in the scene into hook calls. Refresh settles which components are active and
 * either queues them in to_start_ or, once started, puts them on the frame lists; Start empties
 * the queue onto those lists, and Call walks one list for each frame hook. State is stored before
 * the hook that announces it runs, so a hook that re-enters this code finds the new state and
 * nothing is announced twice.
 */
#include "engine/scene/lifecycle.h"

#include "engine/base/slot.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scenes.h"

namespace skiff {

void Lifecycle::Refresh(const std::vector<SceneObject*>& objects) {
  std::vector<Component*> affected;
  // The active flags of the whole set are settled before any hook runs, so OnWake sees the final
  // state of the other objects.
  for (SceneObject* object : objects) UpdateActive(*object, affected);
  for (Component* component : affected) Wake(*component);
  for (Component* component : affected) Refresh(*component);
}

void Lifecycle::UpdateActive(SceneObject& object, std::vector<Component*>& affected) {
  Transform* parent = object.transform().parent();
  bool active = object.active_self_ && !object.dying() &&
                (parent ? parent->object().active_ : object.scene_ != SceneGraph::kNoScene);
  // An unchanged object ends the descent: its children would see the same parent state as before.
  if (std::exchange(object.active_, active) == active) return;
  affected.insert(affected.end(), object.components_.begin(), object.components_.end());
  for (Transform* child : object.transform().children()) UpdateActive(child->object(), affected);
}

void Lifecycle::Wake(Component& component) {
  if (component.awake_ || component.dying() || !component.object().active()) return;
  component.awake_ = true;
  Guarded([&] { component.OnWake(); });
}

void Lifecycle::Refresh(Component& component) {
  Wake(component);
  // Tests the object, not enabled_: routines go on while their component is merely disabled.
  if (!component.object().active() || component.dying()) component.StopRoutines();

  // Worked out only after Wake, since OnWake may have disabled or destroyed the component.
  bool active = component.enabled_ && component.object().active() && !component.dying();
  if (std::exchange(component.active_, active) == active) return;

  Lifecycle& lifecycle = Slot<Lifecycle>();
  if (!active) {
    for (int hook = 0; hook < Component::kFrameHookCount; ++hook) {
      lifecycle.Unlist(component, Component::FrameHook(hook));
    }
  } else if (component.started_) {
    lifecycle.List(component);
  } else {
    // Stays off the frame lists until Start has marked it started. Enabling, disabling and
    // enabling again before then queues it twice; Start skips the second entry because started_ is
    // set.
    lifecycle.to_start_.push_back(&component);
  }
  Guarded([&] { active ? component.OnEnable() : component.OnDisable(); });
}

void Lifecycle::Destroy(Component& component) {
  std::erase(component.object().components_, &component);
  // Relies on dying() being true already, as DestroyNow arranges. Refresh then finds the component
  // inactive, stops its routines and calls OnDisable ahead of OnDestroy.
  Refresh(component);
  if (component.awake_) Guarded([&] { component.OnDestroy(); });
}

void Lifecycle::BeforeClone(Component& component) {
  Guarded([&] { component.OnBeforeClone(); });
}

void Lifecycle::Loaded(Component& component) {
  if (!component.dying()) Guarded([&] { component.OnLoaded(); });
}

template <class Hook>
void Lifecycle::TellActive(const std::vector<Component*>& components, Hook hook) {
  for (Component* component : components) {
    // Tested just before each call, as an earlier hook may have deactivated this component.
    if (component->active()) Guarded([&] { hook(*component); });
  }
}

void Lifecycle::ParentChanged(const SceneObject& object) {
  TellActive(object.GetComponentsInChildren<Component>(),
             [](Component& component) { component.OnParentChanged(); });
}

void Lifecycle::LayerChanged(const SceneObject& object) {
  TellActive(object.GetComponents<Component>(),
             [](Component& component) { component.OnLayerChanged(); });
}

void Lifecycle::Pause(bool paused) {
  TellActive(FindComponents<Component>(), [&](Component& component) { component.OnPause(paused); });
}

void Lifecycle::Focus(bool focused) {
  TellActive(FindComponents<Component>(),
             [&](Component& component) { component.OnFocus(focused); });
}

void Lifecycle::Quit() {
  TellActive(FindComponents<Component>(), [](Component& component) { component.OnQuit(); });
}

bool Lifecycle::Deliver(Component& component, std::string_view method, Arguments arguments) {
  const MethodInfo* found = component.Class().FindMethod(method);
  if (!found) return false;
  Invocation call{&component, arguments};
  Guarded([&] { found->Invoke(call); });
  return true;
}

void Lifecycle::Start() {
  // The size is read anew each time, so components that an OnStart enables are started in this
  // same pass.
  for (size_t i = 0; i < to_start_.size(); ++i) {
    Component* component = to_start_[i];
    // The entry reads null if the component was destroyed. One that is inactive is dropped here,
    // and Refresh queues it again when it next becomes active.
    if (!component || !component->active_ || component->started_) continue;
    component->started_ = true;
    // Listed before OnStart, so that Unlist can take it off again if OnStart disables it.
    List(*component);
    Guarded([&] { component->OnStart(); });
  }
  to_start_.clear();
}

void Lifecycle::List(Component& component) {
  for (size_t hook = 0; hook < lists_.size(); ++hook) {
    if (component.places_[hook] != Component::kNotListed) continue;
    component.places_[hook] = int32_t(lists_[hook].components.size());
    lists_[hook].components.push_back(&component);
  }
}

void Lifecycle::Unlist(Component& component, Component::FrameHook hook) {
  int32_t& place = component.places_[hook];
  if (place < 0) return;
  // Erasing would shift the other places and upset a Call in progress. If B leaves A, B, C, the
  // list is A, null, C until the next pass makes it A, C and changes C's place from 2 to 1.
  lists_[hook].components[std::exchange(place, Component::kNotListed)] = nullptr;
  lists_[hook].has_gaps = true;
}

void Lifecycle::Call(Component::FrameHook hook, void (Component::*method)()) {
  std::vector<Component*>& components = lists_[hook].components;
  // Cleared before the hooks run, so gaps they make are kept for the next pass.
  if (std::exchange(lists_[hook].has_gaps, false)) {
    std::erase(components, nullptr);
    for (size_t i = 0; i < components.size(); ++i) components[i]->places_[hook] = int32_t(i);
  }
  // Those that join during the pass have their turn in the next one.
  for (size_t i = 0, count = components.size(); i < count; ++i) {
    if (Component* component = components[i]) Guarded([&] { (component->*method)(); });
  }
}

}  // namespace skiff
