/*
 * Spawns copies of templates and records them, along with sub-controllers, in lists that the
 * caller owns, so that they can be torn down together. SpawnUI and AddCachedChild both lead
 * through SpawnUIGo to AddChild and LoadTemplate, and a null from the load is handed back up. The
 * despawn functions take entries off the lists again and destroy or dispose them.
 */
#include "ui/views/auto_cacher_helper.h"

#include "assets/loading/resource_manager.h"
#include "core/log/game_debuger.h"
#include "engine/base/type_name.h"
#include "engine/content/object_template.h"
#include "toolkit/ui_tools.h"
#include "ui/views/mono_view_controller.h"

namespace skiff::AutoCacherHelper {
namespace {

// Compares what the entries point to, so two ControllerRef values for the same controller count as
// one.
template <class List, class Entry>
void AddOnce(List& list, const Entry& entry) {
  auto same = [&](const Entry& listed) { return listed.get() == entry.get(); };
  if (entry.get() && std::ranges::none_of(list, same)) list.push_back(entry);
}

}  // namespace

void AddToUICacheList(SceneObject* go, UICacheList& list) { AddOnce(list, Ref<SceneObject>(go)); }

void RemoveFromUICacheList(const SceneObject* go, UICacheList& list) {
  std::erase_if(list, [&](const Ref<SceneObject>& listed) { return listed.get() == go; });
}

void AddToUIControllerCacheList(const ControllerRef& controller, UIControllerCacheList& list) {
  AddOnce(list, controller);
}

void RemoveFromUIControllerCacheList(const IViewController* controller,
                                     UIControllerCacheList& list) {
  std::erase_if(list, [&](const ControllerRef& listed) { return listed.get() == controller; });
}

void AddToUIControllerCacheList(const ControllerRef& controller, const SceneObject& object) {
  if (auto* cacher = object.GetComponentInParents<MonoAutoCacher>()) {
    cacher->AddToUIControllerCacheList(controller);
  } else if (IViewController* orphan = controller.get()) {
    // No list takes the controller in this case, so a plain one lives only as long as references
    // held elsewhere, and no screen disposes it.
    GameDebuger::LogWarning(
        "AddToUIControllerCacheList failed , can not find MonoViewController in parent , "
        "pMonolessViewController:" +
        TypeName(typeid(*orphan)));
  }
}

// The object is destroyed even if it was not on the list.
void DespawnUI(SceneObject* go, UICacheList& list) {
  RemoveFromUICacheList(go, list);
  Destroy(go);
}

void DespawnUIList(UICacheList& list) {
  for (; !list.empty(); list.pop_back()) Destroy(list.back());
}

// Takes the controller by value because DespawnUIControllerList passes list.back(), and a
// reference to that would dangle once the entry is erased. The copy also keeps a plain controller
// alive until its Dispose returns.
void DespawnUIController(ControllerRef controller, UIControllerCacheList& list) {
  RemoveFromUIControllerCacheList(controller.get(), list);
  if (controller.get()) controller.get()->Dispose();
}

// Looks at the list afresh on each turn, so a Dispose may itself add or remove entries. An entry
// whose component is gone gives null and is erased by that null, so it cannot stall the loop.
void DespawnUIControllerList(UIControllerCacheList& list) {
  while (!list.empty()) DespawnUIController(list.back(), list);
}

SceneObject* LoadTemplate(const std::string& templateName) {
  Object* asset = nullptr;
  Guarded([&] { asset = AssetPipeline::ResourceManager::Load(templateName); });
  return dynamic_cast<SceneObject*>(asset);
}

SceneObject* AddChild(SceneObject* parent, const std::string& templateName) {
  SceneObject* original = LoadTemplate(templateName);
  if (!original) return nullptr;
  // LoadUI and SpawnUI come this way without a parent.
  return parent ? &UITools::AddChild(*parent, *original) : &Instantiate(*original);
}

SceneObject* SpawnUIGo(const std::string& templateName, UICacheList& list, SceneObject* parent) {
  if (templateName.empty()) {
    GameDebuger::LogError("SpawnUIGo failed , pPrefabName is null !");
    return nullptr;
  }
  SceneObject* copy = AddChild(parent, templateName);
  if (copy) copy->SetActive(true);
  // A null copy needs no test here, because AddOnce skips it.
  AddToUICacheList(copy, list);
  return copy;
}

SceneObject* LoadUI(const std::string& templateName, UICacheList& list) {
  return SpawnUIGo(templateName, list, nullptr);
}

Transform* SpawnUI(const std::string& templateName, UICacheList& list) {
  SceneObject* copy = LoadUI(templateName, list);
  return copy ? &copy->transform() : nullptr;
}

SceneObject* AddCachedChild(SceneObject* parent, const std::string& templateName,
                            UICacheList& list) {
  if (templateName.empty()) {
    GameDebuger::LogError("AddChild failed , pPrefabName is IsNullOrEmpty !");
    return nullptr;
  }
  SceneObject* copy = SpawnUIGo(templateName, list, parent);
  return copy ? SceneObjectExt::AddPoolChild(parent, copy) : nullptr;
}

}  // namespace skiff::AutoCacherHelper
