// The game's accounts with outside services.
#pragma once

#include "core/build_settings.h"

namespace skiff::GameConfig {

inline std::string CloudStorageDomain() { return BuildSettings::Current().cloud_storage_domain; }
inline std::string CloudStorageBucket() { return BuildSettings::Current().cloud_storage_bucket; }
inline std::string CrashReportAppId() { return BuildSettings::Current().crash_report_app_id; }

}  // namespace skiff::GameConfig
