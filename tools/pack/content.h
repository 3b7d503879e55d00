// One version of a game's content, built in memory: what its package and its CDN files share.
#pragma once

#include <map>
#include <string>

#include "assets/formats/lua_script.h"
#include "assets/formats/res_config.h"
#include "pack/pack_settings.h"
#include "pack/source_files.h"

namespace skiff::Pack {

struct Content {
  static Content Build(const Folders& sources);

  // The bundle as the CDN serves it.
  Bytes RemoteFile(const AssetPipeline::ResInfo& entry) const;

  PackSettings settings;
  AssetPipeline::ResConfig manifest;  // as the CDN has it
  Files bundles;                      // by bundle name
  AssetPipeline::LuaScript scripts;
  // What the assets expect among the built-in resources, each with an asset that does.
  std::map<std::string, std::string> outside_references;
};

// Stands for the build's time: the same for the same files, and otherwise different.
int64_t BuildStamp(const Files& files);

}  // namespace skiff::Pack
