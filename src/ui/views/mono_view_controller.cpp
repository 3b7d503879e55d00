/*
 * Applies the AutoCacherHelper functions to the two lists of one component, which
 * MonoViewController prepares in Setup and empties in Dispose.
 */
#include "ui/views/mono_view_controller.h"

#include "toolkit/ui_tools.h"

namespace skiff {

void MonoAutoCacher::InitUICacheList() {
  AutoCacherHelper::InitUICacheList(objects_);
  AutoCacherHelper::InitUIControllerCacheList(controllers_);
}

void MonoAutoCacher::DespawnUIList() {
  // Controllers go first, so that their Dispose runs before the spawned objects they may use are
  // destroyed.
  AutoCacherHelper::DespawnUIControllerList(controllers_);
  AutoCacherHelper::DespawnUIList(objects_);
}

SceneObject* MonoAutoCacher::AddCachedChild(SceneObject* parent, const std::string& templateName) {
  return AutoCacherHelper::AddCachedChild(parent, templateName, objects_);
}

void MonoAutoCacher::AddToUIControllerCacheList(const ControllerRef& controller) {
  AutoCacherHelper::AddToUIControllerCacheList(controller, controllers_);
}

SceneObject& MonoAutoCacher::AddChild(SceneObject& parent, const SceneObject& original) {
  SceneObject& child = UITools::AddChild(parent, original);
  SceneObjectExt::ResetPanelsDepth(&child, &child);
  return child;
}

SceneObject* MonoAutoCacher::AddChild(SceneObject& parent, const std::string& templateName) {
  SceneObject* original = AutoCacherHelper::LoadTemplate(templateName);
  // Goes through the overload above, so that a child loaded by name has its panel depths set as
  // well.
  return original ? &AddChild(parent, *original) : nullptr;
}

}  // namespace skiff
