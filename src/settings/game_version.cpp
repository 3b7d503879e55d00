/*
 * Keeps the numbers of the current content in one shared slot, which PublishContent replaces, and
 * writes version texts from them. The package's own numbers are not kept: each call for them reads
 * and inflates the manifest again.
 */
#include "settings/game_version.h"

#include <fmt/core.h>

#include "core/codecs/deflate.h"
#include "core/files/game_res_path.h"
#include "core/files/package_files.h"
#include "engine/host/host.h"

namespace skiff::GameVersion {
namespace {

struct ContentVersion {
  int res = 0;
  int svn = 0;
};

std::string VersionText(const ContentVersion& content) {
  return fmt::format("1.{}.{}.{}", frameworkVersion, dllVersion, content.res);
}

// A manifest begins with a header text and these two numbers.
std::optional<ContentVersion> PackagedVersion() {
  try {
    // A missing manifest is treated like an empty one.
    Bytes file = PackageFiles::Read(GameResPath::RESCONFIG_FILE).value_or("");
    Bytes manifest = Inflate(file, DeflateWrapper::Zlib);
    ByteReader reader(manifest);
    // Read only to move past the header to the numbers.
    reader.ReadText();
    // Braces fix the order of evaluation from left to right, so res is read before svn, as they
    // stand in the manifest.
    return ContentVersion{reader.Read<int32_t>(), reader.Read<int32_t>()};
  } catch (const FormatError&) {
    return std::nullopt;
  }
}

}  // namespace

void PublishContent(int resVersion, int svnVersion) {
  Slot<ContentVersion>() = {resVersion, svnVersion};
}

int ConfigResVersion() { return Slot<ContentVersion>().res; }
int ConfigSvnVersion() { return Slot<ContentVersion>().svn; }

std::string ResVersion() { return VersionText(Slot<ContentVersion>()); }
std::string AppVersion() { return Host::Current().application_version; }

std::string LocalAppVersion() {
  std::optional<ContentVersion> packaged = PackagedVersion();
  return packaged ? VersionText(*packaged) : "1.0";
}

int LocalSvnVersion() { return PackagedVersion().value_or(ContentVersion()).svn; }

}  // namespace skiff::GameVersion
