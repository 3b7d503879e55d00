// Lua data files: single scripts in the writable root's "data" folder, each four tag bytes and a
// ZIP archive. They take precedence over the script archive.
#pragma once

#include <optional>
#include <string>

#include "engine/base/bytes.h"

namespace skiff::AssetPipeline::LuaZip {

inline constexpr size_t TAG_COUNT = 4;

// None when there is no such file or it lacks the entry `name`; throws when it is damaged.
std::optional<Bytes> LoadFile(const std::string& name);

// Unpacks every data file into a fresh folder "dataout" beside "data".
void DumpAllFile();

}  // namespace skiff::AssetPipeline::LuaZip
