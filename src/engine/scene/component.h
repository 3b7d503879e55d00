// A piece of behaviour on a scene object. Override the hooks that you need; an exception from one
// is logged and the frame goes on. engine.h has their order within a frame.
#pragma once

#include <array>
#include <string>

#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace skiff {

class SceneObject;
class Transform;

class Component : public Object {
 public:
  // Not yet usable in the constructor.
  SceneObject& object() const { return *object_; }
  Transform& transform() const;

  // A component goes by the name of its scene object.
  const std::string& name() const override;
  void SetName(std::string name) override;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and on an active object: between OnEnable and OnDisable.
  bool active() const { return active_; }
  bool started() const { return started_; }

  // Runs `routine` up to its first wait, and from then on with the frames, until it ends or the
  // scene object is deactivated or this component destroyed. On an inactive object it never runs.
  RoutineId StartRoutine(Routine routine);
  void StopRoutines();

  // Calls the described method of that name after `delay` seconds of scaled time.
  void CallLater(std::string method, float delay);
  // An empty name stands for every method.
  void CancelCalls(std::string_view method = {});
  bool HasPendingCall(std::string_view method = {}) const;

 protected:
  // Its stored properties are about to be read for a clone; they have been set, from a template or
  // from the original. Both also run on inactive objects.
  virtual void OnBeforeClone() {}
  virtual void OnLoaded() {}

  // Once, when its object is first active, enabled or not.
  virtual void OnWake() {}
  virtual void OnEnable() {}
  // Once, at the beginning of the first frame in which it is active.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  // After OnDisable; only when it has woken.
  virtual void OnDestroy() {}

  // Its object or an ancestor got another parent; its object got another layer. Only while active.
  virtual void OnParentChanged() {}
  virtual void OnLayerChanged() {}

  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}

 private:
  friend class Lifecycle;
  friend class SceneObject;

  enum FrameHook { kPhysicsStep, kFrame, kLateFrame, kEndOfFrame, kFrameHookCount };

  // The hooks of every frame. These defaults take the component off that hook's list, so that it
  // pays only for those it overrides; they are private so that no override calls them.
  virtual void OnPhysicsStep() { DropHook(kPhysicsStep); }
  virtual void OnFrame() { DropHook(kFrame); }
  virtual void OnLateFrame() { DropHook(kLateFrame); }
  virtual void OnEndOfFrame() { DropHook(kEndOfFrame); }

  void DropHook(FrameHook hook);
  void Dismantle() final;

  static constexpr int32_t kNotListed = -1;
  static constexpr int32_t kNeverListed = -2;

  SceneObject* object_ = nullptr;
  std::array<int32_t, kFrameHookCount> places_ = {kNotListed, kNotListed, kNotListed, kNotListed};
  bool enabled_ = true;
  bool awake_ = false;
  bool active_ = false;
  bool started_ = false;
  bool has_scheduled_ = false;
};

}  // namespace skiff
