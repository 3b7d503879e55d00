#include "assets/formats/version_config.h"

#include <fmt/core.h>

#include "core/text/bool_text.h"

namespace skiff::AssetPipeline {

std::string VersionConfig::ResVersion() const {
  return fmt::format("{}.{}.{}", frameworkVer, dllVersion, resVersion);
}

std::string VersionConfig::ToString() const {
  return fmt::format("frameworkVer: {}\ndllVersion: {}\nresVersion: {}\nforceUpdate: {}",
                     frameworkVer, dllVersion, resVersion, BoolText(forceUpdate));
}

}  // namespace skiff::AssetPipeline
