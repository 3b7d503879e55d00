// The records of the package's settings files.
#pragma once

#include <string>
#include <vector>

#include "core/json/json_record.h"

namespace skiff {

namespace GameSetting {

// The numbers are written in the settings file and given out by PlatformTypeId, so they must not
// change. No platform has 0, the value of PlatformType{}.
enum class PlatformType { Android = 1, IOS = 3, Win = 4 };
// A file record starts at NoUpdate but Values at Update; TakeFileSettings replaces the latter with
// the former's value.
enum class UpdateMode { NoUpdate = 0, TestUpdate = 1, Update = 2, TestNoUpdate = 3 };
enum class DebugInfoType { None = 0, Default = 1, Verbose = 2 };

struct DomainInfo {
  void MapJson(JsonFields& fields) { fields("srcUrl", srcUrl)("toUrl", toUrl); }

  std::string srcUrl;
  std::string toUrl;
};

// Sends the addresses that the package knows to other domains.
struct ServerConfigMapping {
  void MapJson(JsonFields& fields) { fields("domains", domains); }

  std::vector<DomainInfo> domains;
};

}  // namespace GameSetting

// Kept as loaded; Values holds the adjusted copies, such as the mapped addresses and the Windows
// platform turned into Android.
struct GameSettingData {
  void MapJson(JsonFields& fields);

  std::string channel;
  std::string gameType;
  std::string domainType;
  std::string httpRoot;
  std::string testHttpRoot;
  std::string resdir;
  std::string gamename;
  std::string configSuffix;
  GameSetting::DebugInfoType logType{};
  GameSetting::PlatformType platformType{};
  bool showUpdateLog = false;
  GameSetting::UpdateMode updateMode{};
  bool qrpc = false;
};

}  // namespace skiff
