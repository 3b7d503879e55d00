// The iOS counterparts of `AndroidAPI`. They have no native side: the results are fixed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/host/host.h"

namespace skiff::IosAPI {

inline std::optional<std::string> GetValueFromInfoPlist(const std::string& /*key_path*/) {
  return std::nullopt;
}

inline void CopyToClipboard(const std::string& /*value*/) {}
inline std::string GetClipBoardContent() { return ""; }

inline void XCodeLog(const std::string& /*message*/) {}

inline void SetBrightness(int /*brightness*/) {}
inline int GetBrightness() { return 255; }

inline void RequestAdData() {}
inline std::string GetIdfa() { return ""; }
inline std::string GetIdfv() { return ""; }
inline std::string GetLocalMacAddress() { return ""; }

inline uint32_t GetFreeMemory() { return 0; }
inline uint32_t GetTotalMemory() { return 0; }
inline float GetTotalDiskSpaceInBytes() { return 0; }
inline float GetFreeDiskSpaceInBytes() { return 0; }

// Keeps a file out of the device's backups, where the host makes any.
inline void ExcludeFromBackupUrl(const std::string& url) {
  Host::Current().exclude_from_backup(url);
}

}  // namespace skiff::IosAPI
