// What the updater downloads: the manifest, script archives and ZIP archives.
#include <filesystem>

#include "assets/formats/lua_script.h"
#include "assets/formats/res_config.h"
#include "assets/update/zip_proxy.h"
#include "core/codecs/zip_reader.h"
#include "pack/zip_writer.h"
#include "targets/fuzz_target.h"

namespace skiff {
namespace {

using namespace AssetPipeline;

// The input is the record, which no mutation would reach through the zlib stream's checksum. It is
// tried as that stream too.
class Manifest : public FuzzTarget {
  // The same record in both forms that Read tries, plain and as a stream. The entries depend on
  // each other directly and by way of "ui/b", so that GetAllDependencies has a chain to follow.
  std::vector<Bytes> Seeds() override {
    ResConfig config{.Version = 2};
    config.Manifest.Set({.bundleName = "ui/a", .CRC = 7, .Dependencies = {"ui/b", "ui/c"}});
    config.Manifest.Set({.bundleName = "ui/b", .MD5 = "AB", .size = 9, .Dependencies = {"ui/c"}});
    config.Manifest.Set({.bundleName = "ui/c", .isPackageRes = true, .preload = true});
    return {config.ToBytes(false), config.ToBytes(true)};
  }

  void Read(BytesView input) override {
    // An input that reads as a stream is done here. Otherwise it is read as the plain record, and
    // a FormatError from that refuses it.
    if (Accepts([&] { ResConfig::ReadFile(input, true); })) return;
    ResConfig config = ResConfig::ReadFile(input, false);
    // Saved before the calls below, so the comparison at the end also shows that none of them
    // changed an entry.
    Bytes rewritten = config.ToBytes(false);
    for (const auto& [name, entry] : config.Manifest.entries()) {
      Require(StaysInside(entry.GetABPath("bundles")), "a bundle's file is in its folder");
      config.GetAllDependencies(name);
      ResConfig::GetResGroupFromBundleName(name);
    }
    config.CheckSelfDependencies();
    Require(ResConfig::ReadFile(rewritten, false).Manifest.entries() == config.Manifest.entries(),
            "a manifest survives being saved");
  }
};

// The input is the archive before it is enciphered. It is tried as the file too.
class ScriptArchive : public FuzzTarget {
  // Version 1 lets a patch of version 2 or higher merge; MergePatch turns down the others.
  static LuaScript Sound() {
    LuaScript archive;
    archive.scriptVersion = 1;
    archive.Add("main.lua", "return {start = function() end, update = function() end}");
    archive.Add("proto/chat.pb", Bytes(300, 'x'));
    return archive;
  }

  // Deciphered, because Read enciphers its input again. The 2 goes into the header, so this seed
  // is newer than Sound() and merges onto it.
  std::vector<Bytes> Seeds() override { return {LuaScript::Decrypt(Sound().GetEncryptByte(2))}; }

  void Read(BytesView input) override {
    Accepts([&] { LuaScript().LoadFrom(input); });
    LuaScript patch;
    patch.LoadFrom(LuaScript::Encrypt(input));
    // Each entry is unpacked under its own Accepts, so a damaged block does not keep the others
    // from being tried.
    for (const auto& entry : patch.fileDict) Accepts([&] { patch.Load(entry.first); });

    LuaScript merged = Sound();
    // The result does not matter: a patch that is turned down leaves the sound archive, which must
    // be readable as well.
    merged.MergePatch(patch);
    Require(Accepts([&] { LuaScript().LoadFrom(merged.GetEncryptByte()); }),
            "a patched archive can be read");
  }
};

class Zip : public FuzzTarget {
  std::vector<Bytes> Seeds() override {
    return {Pack::Zip("ui/home_1", Bytes(500, 'a')), Pack::Zip("a/.b./c", "stored")};
  }

  void Read(BytesView input) override {
    ZipReader reader = ZipReader::OpenBytes(input, "password", ZipLimits{}.entries);
    for (size_t i = 0; i < reader.count(); ++i) {
      ZipReader::Entry entry = reader.At(i);
      reader.Find(entry.name);
      reader.Read(entry);
      if (!entry.is_folder()) Extract(reader, entry);
    }
  }

  // Checks where the entry really landed, with links and ".." resolved. The paths have to exist
  // for that, so it comes after the extraction. The added "/" keeps a neighbour such as
  // "extracted2" from passing for the folder.
  void Extract(ZipReader& reader, const ZipReader::Entry& entry) {
    const std::string folder = data / "extracted";
    try {
      std::string path = reader.Extract(entry, folder, Durability::AtNextFlush);
      Require(std::filesystem::canonical(path).string().starts_with(
                  std::filesystem::canonical(folder).string() + "/"),
              "an entry lands in its folder");
    } catch (const std::system_error&) {
      // The file system does not take every name.
    }
    // Reached after a refused name too, so the next entry starts without leftovers.
    std::filesystem::remove_all(folder);
  }
};

const bool kManifest = FuzzTarget::Register<Manifest>("manifest");
const bool kScriptArchive = FuzzTarget::Register<ScriptArchive>("script_archive");
const bool kZip = FuzzTarget::Register<Zip>("zip");

}  // namespace
}  // namespace skiff
