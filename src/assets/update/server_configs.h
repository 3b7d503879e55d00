// The steps that find out where the servers are, and which version is current.
#pragma once

#include "assets/update/update_run.h"

namespace skiff::AssetPipeline {

// Sets the server roots and the CDN roots from the static configuration.
Routine LoadStaticConfig(UpdateRun& run, bool test_root, OnFinish on_finish, OnText on_error);

// Tries one CDN root after another.
Routine FetchVersionConfig(UpdateRun& run, std::string file_name, OnFinish on_finish);

}  // namespace skiff::AssetPipeline
