// What a game says about its modules, by name. The tables start empty.
#pragma once

#include <limits>
#include <map>
#include <set>
#include <string>

#include "ui/layers/ui_layer_type.h"

namespace skiff {

namespace UIModuleDefinition {

enum class ModuleType { None, MainModule, SubModule };

std::map<std::string, ModuleType>& ModuleTypes();

// A module that is not listed is a main one on the layers from `DefaultModule` up to `SubModule`.
ModuleType GetUIModuleType(const std::string& moduleName, UILayerType layerType);
// Only when it is listed as one.
bool IsMainModule(const std::string& moduleName);

}  // namespace UIModuleDefinition

namespace UIModulePoolDefinition {

// The keep times that have names.
namespace ModulePoolType {
inline constexpr int NeverDestroy = std::numeric_limits<int>::max();
inline constexpr int Destroy = -1;
inline constexpr int Default = 30;
}  // namespace ModulePoolType

// For how many seconds the pool keeps a closed module.
std::map<std::string, int>& KeepTimes();
// The modules that are made anew at each opening, unless they are kept for good.
std::set<std::string>& SharePrefabDict();

// `Destroy` for a module that is not listed.
int GetModulePoolTime(const std::string& moduleName);

}  // namespace UIModulePoolDefinition

}  // namespace skiff
