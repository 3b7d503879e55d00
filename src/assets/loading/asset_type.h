// The kind of an asset, by its path's ending in any letter case.
#pragma once

#include <string_view>

#include "engine/reflect/reflected.h"

namespace skiff::AssetPipeline::AssetType {

bool IsPrefabFile(std::string_view name);
bool IsTextureFile(std::string_view name);
bool IsAudioFile(std::string_view name);
bool IsTextFile(std::string_view name);
bool IsShaderFile(std::string_view name);
bool IsAnimFile(std::string_view name);

// The type that takes every asset.
const ClassInfo& Any();
// A template, texture, audio clip or text asset; for anything else `Any`.
const ClassInfo& GetAssetType(std::string_view name);

}  // namespace skiff::AssetPipeline::AssetType
