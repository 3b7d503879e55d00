// The cipher around the game's own code modules.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/base/bytes.h"

namespace skiff::AssetPipeline::DllHelper {

inline constexpr std::array<std::string_view, 4> ProjectDlls = {"GameCore", "GameFramework",
                                                                "GameLogic", "GameScripts"};
inline constexpr BytesView DLL_TAG = "TVDLL";
inline constexpr int64_t Max_Versoin = 999'999'999'999'999'999;

bool IsProjectDll(std::string_view name);

Bytes EncryptDll(BytesView bytes);
// Throws `FormatError`.
Bytes DecryptDll(BytesView bytes);

}  // namespace skiff::AssetPipeline::DllHelper
