// The steps that take content from the application package rather than from the CDN.
#pragma once

#include "assets/update/update_run.h"

namespace skiff::AssetPipeline {

// Makes the device's manifest current, or the package's when that is of another build.
Routine CheckOutGameRes(UpdateRun& run, std::function<void(bool needRestart)> on_finish);

// Makes sure that the device has a manifest and a script archive, without asking the CDN.
Routine LoadPackageGameConfig(UpdateRun& run, OnFinish on_finish);

// Loads a file of the package, and is fatal when it cannot.
Routine RequirePackageFile(UpdateRun& run, std::string name, Bytes& bytes);

}  // namespace skiff::AssetPipeline
