/*
 * Reads the pack.json files in folder order into one settings object, so a key in a later file
 * replaces the earlier value, and keys that no file has keep their defaults.
 */
#include "pack/pack_settings.h"

#include "core/files/file_helper.h"
#include "settings/game_version.h"

namespace skiff::Pack {

PackSettings PackSettings::Read(const Folders& sources) {
  PackSettings settings;
  settings.versionConfig.frameworkVer = GameVersion::frameworkVersion;
  for (const std::string& folder : sources) {
    std::string path = folder + "/pack.json";
    if (!FileHelper::IsExist(path)) continue;
    try {
      JsonFields::Read(ReadFile(path), settings);
    } catch (const FormatError& failure) {
      throw FormatError(path + ": " + failure.what());
    }
  }
  // Set after the files are read, so the resource version equals "version" whatever a
  // versionConfig in them says.
  settings.versionConfig.resVersion = settings.version;
  return settings;
}

}  // namespace skiff::Pack
