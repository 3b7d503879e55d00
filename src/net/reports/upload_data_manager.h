// Posts records about launches and updates to the client-data service. It lives with the first
// scene.
#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"

namespace skiff {

class UploadDataManager : public Component {
 public:
  static void CreateInstance();
  // Null before `CreateInstance`, and once its scene is gone.
  static UploadDataManager* Instance();

  // The bytes of the resource patch about to be downloaded. It outlives the instance, since an
  // update can run at any time.
  static int64_t& patchSize();
  // "" while no client-data host is configured.
  static std::string uploadUrl();

  void StartGameUpload(const std::string& version);
  void StartUpdateUpload(const std::string& versionBefore, const std::string& versionAfter);
  void EndUpdateUpload(const std::string& versionBefore, const std::string& versionAfter);

 private:
  void Upload(const std::string& logname, std::map<std::string, std::string> record);
};

}  // namespace skiff
