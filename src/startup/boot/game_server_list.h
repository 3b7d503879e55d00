// Asks which game servers are set aside for this package. Having any means that the package is
// under a store's review, and must run exactly as it was submitted.
#pragma once

#include <functional>
#include <string>

#include "core/json/json_record.h"

namespace skiff {

struct GameServerInfo {
  void MapJson(JsonFields& fields) {
    fields("serverId", serverId)("serverName", serverName);
    fields("runState", runState)("serverState", serverState);
  }
  std::string ToString() const { return "[" + serverName + "-" + std::to_string(serverId) + "]"; }

  int serverId = 0;
  std::string serverName;
  int runState = 0;
  int serverState = 0;
};

namespace GameServerList {

// Calls one of the two. The answer is also kept in the preference "PackageServerType".
void Load(std::function<void(bool review_server)> on_answer, std::function<void()> on_error);

}  // namespace GameServerList
}  // namespace skiff
