// The lists in which a controller keeps the objects and sub-controllers that must go with it, and
// the ways to spawn into them. A list holds each entry once, and takes no missing one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/views/mono_controller.h"

namespace skiff {

// Keeps a plain controller alive, or refers to one that is a component.
class ControllerRef {
 public:
  template <std::derived_from<IViewController> Plain>
  ControllerRef(std::shared_ptr<Plain> controller) : plain_(std::move(controller)) {}
  ControllerRef(MonoController* controller) : component_(controller) {}

  IViewController* get() const { return plain_ ? plain_.get() : component_.get(); }

 private:
  std::shared_ptr<IViewController> plain_;
  Ref<MonoController> component_;
};

using UICacheList = std::vector<Ref<SceneObject>>;
using UIControllerCacheList = std::vector<ControllerRef>;

namespace AutoCacherHelper {

// Objects that are listed already stay.
inline void InitUICacheList(UICacheList&) {}
inline void InitUIControllerCacheList(UIControllerCacheList& list) { list.clear(); }

void AddToUICacheList(SceneObject* go, UICacheList& list);
void RemoveFromUICacheList(const SceneObject* go, UICacheList& list);
void AddToUIControllerCacheList(const ControllerRef& controller, UIControllerCacheList& list);
void RemoveFromUIControllerCacheList(const IViewController* controller,
                                     UIControllerCacheList& list);
// To the list of the nearest `MonoAutoCacher` on or above `object`, which is the controller's own.
// Warns when there is none.
void AddToUIControllerCacheList(const ControllerRef& controller, const SceneObject& object);

// These take entries off the list, the last first, and destroy or dispose them.
void DespawnUI(SceneObject* go, UICacheList& list);
void DespawnUIList(UICacheList& list);
void DespawnUIController(ControllerRef controller, UIControllerCacheList& list);
void DespawnUIControllerList(UIControllerCacheList& list);

// Null when the asset at that path is no template.
SceneObject* LoadTemplate(const std::string& templateName);

// Each makes a new copy of the template, at the origin of `parent` and on its layer, or gives null.
SceneObject* AddChild(SceneObject* parent, const std::string& templateName);
// These activate and list the copy. Only the last needs a parent.
SceneObject* SpawnUIGo(const std::string& templateName, UICacheList& list, SceneObject* parent);
SceneObject* LoadUI(const std::string& templateName, UICacheList& list);
Transform* SpawnUI(const std::string& templateName, UICacheList& list);
SceneObject* AddCachedChild(SceneObject* parent, const std::string& templateName,
                            UICacheList& list);

}  // namespace AutoCacherHelper

}  // namespace skiff
