/*
 * Parks closed modules for reuse and destroys them when their time is up. Closing looks up the
 * keep time and puts the module in the lasting map, in the timed list, or destroys it; opening
 * takes it out again under its name. A repeating timer counts the timed ones down. A name is meant
 * to be held once, so closing checks for a pooled one first.
 */
#include "ui/layers/ui_module_pool.h"

#include <algorithm>

#include "assets/pools/resource_pool_manager.h"
#include "core/log/game_debuger.h"
#include "core/timers/js_timer.h"
#include "engine/content/object_template.h"
#include "engine/scene/scenes.h"
#include "ui/layers/ui_module_definition.h"

namespace skiff {

using AssetPipeline::ResourcePoolManager;
namespace ModulePoolType = UIModulePoolDefinition::ModulePoolType;

UIModulePool& UIModulePool::Instance() {
  CreateInstance();
  return *Slot<Ref<UIModulePool>>();
}

void UIModulePool::CreateInstance() {
  Ref<UIModulePool>& pool = Slot<Ref<UIModulePool>>();
  if (pool) return;
  pool = &NewKeptComponent<UIModulePool>("_UIModulePool");
  // The timer holds a pointer to this pool, which is why Dispose cancels it before destroying the
  // object.
  JSTimer::Instance().SetupTimer(CheckTaskName, {pool.get(), &UIModulePool::CountDown},
                                 CheckFrequence);
}

SceneObject* UIModulePool::CreateModule(const std::string& moduleName) {
  ResourcePoolManager* resources = ResourcePoolManager::Instance();
  SceneObject* original = resources ? resources->LoadUI(moduleName) : nullptr;
  return original ? &Instantiate(*original) : nullptr;
}

void UIModulePool::DestroyModule(SceneObject* go) {
  if (!go) return;
  Destroy(go);
  ResourcePoolManager::UnloadAssetsAndGC(false);
}

template <class Unwanted>
void UIModulePool::DestroyTimed(Unwanted unwanted) {
  for (const ModuleInstance& entry : timed_) {
    if (unwanted(entry)) DestroyModule(entry.Module);
  }
  // The test runs a second time here, after the objects were destroyed, so it must depend only on
  // the name or the time left, not on the object.
  std::erase_if(timed_, unwanted);
}

SceneObject* UIModulePool::Find(const std::string& name) const {
  // Null also comes back for an entry whose object was destroyed while pooled; Forget clears such
  // a leftover.
  if (auto found = lasting_.find(name); found != lasting_.end()) return found->second;
  auto found = std::ranges::find(timed_, name, &ModuleInstance::name);
  return found == timed_.end() ? nullptr : found->Module.get();
}

void UIModulePool::Forget(const std::string& name) {
  lasting_.erase(name);
  std::erase_if(timed_, [&](const ModuleInstance& entry) { return entry.name == name; });
}

SceneObject* UIModulePool::OpenModule(const std::string& moduleName) {
  // Comes before the search, so that a shared module that is counting down is destroyed rather
  // than reopened. A lasting one is still found.
  CheckSharePrefabModule(moduleName);
  SceneObject* module = Find(moduleName);
  Forget(moduleName);
  if (module) module->SetActive(true);
  return module;
}

void UIModulePool::CloseModule(const std::string& moduleName, SceneObject& module) {
  if (SceneObject* pooled = Find(moduleName)) {
    GameDebuger::LogError("DestroyModule: " + moduleName);
    // The pooled object keeps its place: a different one under the same name is destroyed, and the
    // same one closed twice is left alone.
    if (pooled != &module) DestroyModule(&module);
    return;
  }
  Forget(moduleName);  // one that was destroyed while it was here

  int keep = UIModulePoolDefinition::GetModulePoolTime(moduleName);
  if (keep == ModulePoolType::NeverDestroy) {
    lasting_[moduleName] = &module;
  } else if (keep != ModulePoolType::Destroy && MakeRoom(float(keep))) {
    timed_.push_back({moduleName, &module, float(keep)});
  } else {
    return DestroyModule(&module);
  }
  module.SetActive(false);
  // Deactivating may run code that destroys the module, so it is checked before it is moved under
  // the pool.
  if (module.alive()) module.transform().SetParent(&transform());
}

bool UIModulePool::MakeRoom(float keep) {
  // Entries whose object is gone must not use up the capacity.
  std::erase_if(timed_, [](const ModuleInstance& entry) { return !entry.Module; });
  if (timed_.size() < Capacity) return true;
  auto least = std::ranges::min_element(timed_, {}, &ModuleInstance::LeftTime);
  // With 12, 30, 4, 9 and 20 seconds left, a newcomer with 30 displaces the 4. One with 3 is
  // refused, and the caller destroys it. On a tie the pooled one goes.
  if (least->LeftTime > keep) return false;
  DestroyModule(least->Module);
  timed_.erase(least);
  return true;
}

bool UIModulePool::IsInSharePrefabDict(const std::string& moduleName) {
  return UIModulePoolDefinition::SharePrefabDict().contains(moduleName);
}

void UIModulePool::CheckSharePrefabModule(const std::string& moduleName) {
  if (!IsInSharePrefabDict(moduleName)) return;
  DestroyTimed([&](const ModuleInstance& entry) { return entry.name == moduleName; });
}

void UIModulePool::CountDown() {
  // A module kept for 30 seconds is destroyed at the thirtieth count.
  for (ModuleInstance& entry : timed_) entry.LeftTime -= CheckFrequence;
  DestroyTimed([](const ModuleInstance& entry) { return entry.LeftTime <= 0; });
}

void UIModulePool::Clear() {
  // The list is emptied before the loop, which walks the old contents, so nothing that runs during
  // the destruction can disturb it.
  for (const ModuleInstance& entry : std::exchange(timed_, {})) DestroyModule(entry.Module);
  for (const auto& [name, module] : std::exchange(lasting_, {})) DestroyModule(module);
}

void UIModulePool::Dispose() {
  JSTimer::Instance().CancelTimer(CheckTaskName);
  Clear();
  Destroy(&object());
  // Emptying the slot lets the next use make a new pool.
  Slot<Ref<UIModulePool>>() = nullptr;
}

}  // namespace skiff
