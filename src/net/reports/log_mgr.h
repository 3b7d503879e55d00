// Reports the milestones of start-up to the client log under the HTTP root, one JSON record each.
// Nobody waits for the outcome. Main thread only.
#pragma once

#include <optional>
#include <string>

#include "net/reports/log_info.h"

namespace skiff::LogMgr {

// The events that the framework knows.
inline constexpr int kAdData = 999;
inline constexpr int kLaunched = 1000;
inline constexpr int kStaticConfigLoaded = 1001;
inline constexpr int kServerConfigLoaded = 1002;
inline constexpr int kServerListLoaded = 1003;
inline constexpr int kVersionLoaded = 1004;
inline constexpr int kResourceCheck = 1005;
inline constexpr int kResourceDownload = 1006;
inline constexpr int kResourcesUpdated = 1007;
inline constexpr int kScriptCheck = 1008;
inline constexpr int kScriptDownload = 1009;
inline constexpr int kScriptsUpdated = 1010;
inline constexpr int kGameUpdated = 1011;
inline constexpr int kGameInitialised = 1012;

struct State {
  std::string LogUrl;  // as last used, up to the record
  std::string IDFA;    // the advertising id last received
  bool HasSendIdfa = false;
};
const State& state();

void SendLog(int id);
// The first call reports the launch again, now with the advertising id.
void SendIdfa(const std::string& idfa);
// An empty text is passed over.
void SendAdData(const std::string& adData);

std::string GetLogName(int id);
FullLogInfo MakeFullLogInfo(const std::string& idfa);
void DoSendLog(const std::string& json);
inline std::string GetPlatID() { return "1"; }

}  // namespace skiff::LogMgr
