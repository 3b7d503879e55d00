/*
 * Answers questions about modules from three tables that live together in one global slot. The
 * accessors hand out the tables themselves for the game to fill, and the queries fall back to a
 * default for a name that is not listed.
 */
#include "ui/layers/ui_module_definition.h"

#include "engine/base/slot.h"

namespace skiff {
namespace {

struct Tables {
  std::map<std::string, UIModuleDefinition::ModuleType> types;
  std::map<std::string, int> keep_times;
  std::set<std::string> shared;
};

template <class T>
T Lookup(const std::map<std::string, T>& table, const std::string& name, T fallback) {
  // Uses find because indexing would add an entry for every name asked about.
  auto found = table.find(name);
  return found == table.end() ? fallback : found->second;
}

}  // namespace

namespace UIModuleDefinition {

std::map<std::string, ModuleType>& ModuleTypes() { return Slot<Tables>().types; }

ModuleType GetUIModuleType(const std::string& moduleName, UILayerType layerType) {
  // The upper end is excluded: 550539 still counts as main, 550540 does not. A listed type
  // overrides this.
  bool main = layerType >= UILayerType::DefaultModule && layerType < UILayerType::SubModule;
  return Lookup(ModuleTypes(), moduleName, main ? ModuleType::MainModule : ModuleType::SubModule);
}

bool IsMainModule(const std::string& moduleName) {
  return Lookup(ModuleTypes(), moduleName, ModuleType::None) == ModuleType::MainModule;
}

}  // namespace UIModuleDefinition

namespace UIModulePoolDefinition {

std::map<std::string, int>& KeepTimes() { return Slot<Tables>().keep_times; }

std::set<std::string>& SharePrefabDict() { return Slot<Tables>().shared; }

int GetModulePoolTime(const std::string& moduleName) {
  return Lookup(KeepTimes(), moduleName, ModulePoolType::Destroy);
}

}  // namespace UIModulePoolDefinition

}  // namespace skiff
