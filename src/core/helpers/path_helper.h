// The names of a few well-known assets, and small operations on such names.
#pragma once

#include <string>

#include "core/helpers/res_group.h"

namespace skiff::PathHelper {

// Carries a folder and an extension, while the prefab names below have neither.
inline constexpr char CG_Asset_PATH[] = "Movies/dwek.mp4";
inline constexpr char SHADOW_PREFAB_PATH[] = "Shadow";
inline constexpr char ACCEPTMISSION_PREFAB_PATH[] = "acceptSign";
inline constexpr char SUBMITMISSION_PREFAB_PATH[] = "completeSign";
inline constexpr char Chest_PREFAB_PATH[] = "chest_2";
inline constexpr char SedanBox_PREFAB_PATH[] = "chest_1";
inline constexpr char SedanPetBox_PREFAB_PATH[] = "pet_5709";
inline constexpr char MarrigeSweetBox_PREFAB_PATH[] = "chest_5";
inline constexpr char Portal_PREFAB_PATH[] = "portal";
inline constexpr char WorldBoss_Chest_PREFAB_PATH[] = "chest_3";
// A pattern rather than a finished name: the {0} has to be filled in before use. With 3 it gives
// "chest_3", the same name as WorldBoss_Chest_PREFAB_PATH.
inline constexpr char Dreamland_Chest_PREFAB_PATH[] = "chest_{0}";
inline constexpr char Grass_PREFAB_PATH[] = "chest_6";
// Ends in a slash, so a file name can be appended directly.
inline constexpr char SETTING_PATH[] = "Setting/";
inline constexpr char Novice_Box_Path[] = "NoviceBox";
inline constexpr char Revelry_Box_Path[] = "jinyuanbao_1";
inline constexpr char Ingot_Box_Path[] = "jinyuanbao";
inline constexpr char Rebirth_Point[] = "spawnpoint";
inline constexpr char SpringFestival_Box_Path[] = "pet_5722";

// Hands the name back unchanged, with no folder or extension added: "Fire" stays "Fire".
inline std::string GetEffectPath(std::string effectName) { return effectName; }

// Asks the current host on each call, so the result is not cached here.
std::string ScreenshotRoot();

// An effect's name without "_Effect", and a model's without "_Model".
std::string ReplacePrefabName(const std::string& prefabName, AssetPipeline::ResGroup resGroup);

}  // namespace skiff::PathHelper
