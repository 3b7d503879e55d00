// Calls the components' hooks. For the engine's own use.
//
// A hook may change anything, so nothing here acts on an earlier decision: each step compares a
// component's state with what it should be now.
#pragma once

#include <array>
#include <vector>

#include "engine/reflect/class_info.h"
#include "engine/scene/scene_object.h"

namespace skiff {

class Lifecycle {
 public:
  // Works out anew whether these objects and their descendants are active, and wakes, enables or
  // disables their components. All wake before any is enabled.
  static void Refresh(const std::vector<SceneObject*>& objects);
  static void Refresh(Component& component);
  static void Destroy(Component& component);

  static void BeforeClone(Component& component);
  static void Loaded(Component& component);
  static void ParentChanged(const SceneObject& object);
  static void LayerChanged(const SceneObject& object);
  static void Pause(bool paused);
  static void Focus(bool focused);
  static void Quit();

  // Calls a described method and logs its failure. False when there is none of that name.
  static bool Deliver(Component& component, std::string_view method, Arguments arguments);

  void Start();
  void PhysicsStep() { Call(Component::kPhysicsStep, &Component::OnPhysicsStep); }
  void Frame() { Call(Component::kFrame, &Component::OnFrame); }
  void LateFrame() { Call(Component::kLateFrame, &Component::OnLateFrame); }
  void EndOfFrame() { Call(Component::kEndOfFrame, &Component::OnEndOfFrame); }

  void Unlist(Component& component, Component::FrameHook hook);

 private:
  // A component that leaves makes a gap, which the next pass closes.
  struct HookList {
    std::vector<Component*> components;
    bool has_gaps = false;
  };

  static void UpdateActive(SceneObject& object, std::vector<Component*>& affected);
  static void Wake(Component& component);
  template <class Hook>
  static void TellActive(const std::vector<Component*>& components, Hook hook);
  void List(Component& component);
  void Call(Component::FrameHook hook, void (Component::*method)());

  std::vector<Ref<Component>> to_start_;
  std::array<HookList, Component::kFrameHookCount> lists_;
};

}  // namespace skiff
