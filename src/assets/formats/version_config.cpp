#include "assets/formats/version_config.h"

#include <fmt/core.h>

namespace skiff::AssetPipeline {

std::string VersionConfig::ResVersion() const {
  return fmt::format("{}.{}.{}", frameworkVer, dllVersion, resVersion);
}

std::string VersionConfig::ToString() const {
  return fmt::format("frameworkVer: {}\ndllVersion: {}\nresVersion: {}\nforceUpdate: {}",
                     frameworkVer, dllVersion, resVersion, forceUpdate ? "True" : "False");
}

}  // namespace skiff::AssetPipeline
