// Blocking reads of the files that ship in the package's content folder. They never throw. Main
// thread only.
#pragma once

#include <optional>
#include <string>

#include "core/files/internal_res_config.h"
#include "engine/base/bytes.h"

namespace skiff::PackageFiles {

// Read once. Null when the package has none, or a damaged one.
const AssetPipeline::internalResConfig* InternalResConfig();

// `path` is relative to the content folder, and the internal record may map it to another. None,
// without a log line, when it leads outside the folder or there is no such file.
std::optional<Bytes> Read(const std::string& path);
std::optional<std::string> ReadText(const std::string& path);
// Whether the path is a proper one, but the package has no such file.
bool IsMissing(const std::string& path);

}  // namespace skiff::PackageFiles
