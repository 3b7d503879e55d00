/*
 * Packs small games from temporary folders, both through the library and through the skiff-pack
 * program, and reads the results back with the player's own classes. MakePackage writes what a
 * player is installed with, and Publish adds a version to a CDN folder that may already hold
 * others. Sources are given as a list in which a later folder overrides files of an earlier one.
 * Python's zipfile serves as an independent reader of the archives, and the refusal tests also
 * check that nothing was written.
 */
#include "pack/pack.h"

#include <random>

#include "assets/formats/lua_script.h"
#include "assets/formats/mini_res_config.h"
#include "assets/formats/res_config.h"
#include "assets/formats/script_version.h"
#include "assets/formats/version_config.h"
#include "core/codecs/md5_hashing.h"
#include "core/files/file_helper.h"
#include "engine/base/text.h"
#include "engine/content/bundle_file.h"
#include "pack/source_files.h"
#include "pack/zip_writer.h"
#include "support/engine_test.h"
#include "support/paths.h"
#include "support/process.h"

namespace skiff::Pack {
namespace {

using namespace AssetPipeline;
using testing::ElementsAre;
using testing::HasSubstr;
using namespace std::string_literals;

// `first` is a complete small game and `second` an overlay that makes it version 2. The tests
// change these folders freely, as each test gets its own.
class PackTest : public EngineTest {
 protected:
  PackTest() {
    // No version is named here, so this game counts as version 1.
    first.Write("pack.json", R"({"zip": ["config/items"], "versionConfig": {"helpUrl": "help"}})");
    first.Write("package/Textures/logo", "logo");
    // References are found at any depth of a prefab's JSON. The first names an asset and makes
    // ui/bag depend on config/items. The second names a font among the resources, which belongs to
    // no bundle and so adds no dependency.
    first.Write("assets/UI/Bag.prefab",
                R"({"a": [{"asset": "Config/Items.txt"}, {"b": {"asset": "Fonts/Main"}}]})");
    // Looks like a reference, but a .txt file is not searched for them. If it were, packing would
    // fail for an asset that does not exist.
    first.Write("assets/Config/Items.txt", R"({"asset": "only text"})");
    first.Write("scripts/main.lua", "return 1");
    first.Write("scripts/same.lua", "return 0");
    second.Write("pack.json", R"({"version": 2})");
    second.Write("assets/Config/Items.txt", "sword");
    second.Write("scripts/main.lua", "return 2");
    resources.Write("Fonts/Main.ttf", "font");
    // The content does not matter to the packer, which looks only for the names.
    for (const char* name : kNeededToStart) resources.Write(name, "{}");
  }

  // What the player loads before any script runs, written out here rather than taken from its
  // list, so that an entry dropped from that list is missed here.
  static constexpr const char* kNeededToStart[] = {
      "Scenes/Loading.scene",
      "Built-inAssets/GameLoadingView.prefab",
      "Built-inAssets/AgreementView.prefab",
      "Built-inAssets/AgreementShowView.prefab",
      "Built-inAssets/NativeDialogueView.prefab",
      "Built-inAssets/Atlas.prefab",
      "Built-inAssets/Shapes.png",
      "Shaders/UI/TransparentColored.shader",
      "Shaders/UI/FontText.shader",
  };

  static ResConfig Manifest(const std::string& path) { return ResConfig::ReadFile(ReadFile(path)); }

  TempFolder first, second, resources, cdn;
};

TEST_F(PackTest, APackageHasItsBundlesScriptsAndResources) {
  MakePackage({first.path()}, {resources.path()}, package.path());
  ResConfig manifest = Manifest(package / "resConfig.jz");
  EXPECT_EQ(manifest.Manifest.size(), 2u);
  EXPECT_THAT(manifest.GetAllDependencies("ui/bag"), ElementsAre("config/items"));
  EXPECT_EQ(LuaScript::CreataFrom(package / "script")->Load("main.lua"), "return 1");
  EXPECT_EQ(ReadFile(package / "Textures/logo") + ReadFile(package / "resources/Fonts/Main.ttf"),
            "logofont");

  // The path is taken before the second packing, because the new manifest no longer places this
  // bundle in the package.
  std::string bundle = manifest.GetResInfo("config/items")->loadPath();
  EXPECT_TRUE(FileHelper::IsExist(bundle));
  second.Write("pack.json", R"({"mini": ["config/items"]})");
  // Packs again into the same folder. The bundle is now a mini one: the manifest still lists it,
  // its file from the first packing must be gone, and miniResConfig names it instead.
  MakePackage({first.path(), second.path()}, {resources.path()}, package.path());
  manifest = Manifest(package / "resConfig.jz");
  EXPECT_TRUE(manifest.isMiniRes && !manifest.GetResInfo("config/items")->isPackageRes);
  EXPECT_FALSE(FileHelper::IsExist(bundle));
  EXPECT_TRUE(FileHelper::ReadJsonFile<MiniResConfig>(package / "miniResConfig.jz", true)
                  ->replaceResConfig.contains("config/items"));
}

TEST_F(PackTest, TheProgramGivesTheSameBytesAndAnyChangeANewStamp) {
  // These settings decide the place below the CDN folder. The library is given the whole path,
  // game/win/staticRes, while the program works it out from the package's settings file, so both
  // trees can be compared.
  first.Write("package/GameSettingDataInAsset.txt", R"({"resdir": "game", "platformType": 4})");
  MakePackage({first.path()}, {resources.path()}, package.path());
  Publish({first.path()}, package / "cdn/game/win/staticRes");
  std::string program = BuildPath("bin/skiff-pack");
  OutputOf({program, "package", "--source", first.path(), "--resources", resources.path(), "--out",
            data / "out"});
  // Publishing under another time zone must not change a byte, though archives can carry local
  // times.
  OutputOf({"env", "TZ=Asia/Tokyo", program, "publish", "--source", first.path(), "--cdn",
            data / "out/cdn"});
  EXPECT_EQ(ReadOverlay({package.path()}), ReadOverlay({data / "out"}));
  // A command line without its output folder ends with 2. Sources that are refused end with 1, as
  // the tests further down show.
  EXPECT_EQ(Process({program, "package", "--source", first.path()}).Wait(), 2);

  // The stamp follows from the content, since equal sources gave equal bytes above. insert()
  // reports whether a value is new, so each change must give a stamp unlike all the earlier ones,
  // not just the last. The changes pile up: the fourth package contains the first three.
  std::set<int64_t> stamps = {Manifest(package / "resConfig.jz").BuildTime};
  for (auto [name, text] : {std::pair("scripts/main.lua", "changed"),
                            {"package/Textures/logo", "changed"},
                            {"assets/Config/Items.txt", "changed"},
                            {"pack.json", R"({"version": 5})"}}) {
    first.Write(name, text);
    MakePackage({first.path()}, {resources.path()}, package.path());
    EXPECT_TRUE(stamps.insert(Manifest(package / "resConfig.jz").BuildTime).second) << name;
  }
}

TEST_F(PackTest, PublishingLinksAVersionToTheOneBefore) {
  // Version 1 goes out alone, then version 2 as the same game with the overlay on top, into the
  // same folder.
  Publish({first.path()}, cdn.path());
  Publish({first.path(), second.path()}, cdn.path());
  auto version = FromJson<VersionConfig>(ReadFile(cdn / "versionConfig.json"));
  // The help address stands only in the first pack.json and the version only in the second, so
  // both files must have been merged key by key.
  EXPECT_EQ(version.ResVersion() + version.helpUrl, "18.0.2help");

  // Version 1 is checked after version 2 was published, so its files must have outlived the second
  // run.
  for (auto name : {"resconfig/resConfig_1.jz", "resconfig/resConfig_2.jz"}) {
    ResConfig manifest = Manifest(cdn / name);
    for (const auto& [bundle, entry] : manifest.Manifest.entries()) {
      Bytes file = ReadFile(entry.GetRemotePath(cdn / "res"));
      EXPECT_EQ(MD5Hashing::HashBytes(file), entry.MD5);
      EXPECT_EQ(int64_t(file.size()), entry.size);
    }
    const ResInfo& zipped = *manifest.GetResInfo("config/items");
    std::string crc = std::to_string(zipped.CRC);
    // The archive has a single entry, named after the bundle and the CRC of its unpacked content.
    // Python computes that CRC anew, so the name, the manifest and the data must agree.
    EXPECT_EQ(OutputOf({"python3", "-c", R"(
import sys, zipfile, zlib
archive = zipfile.ZipFile(sys.argv[1])
for name in archive.namelist(): print(name, zlib.crc32(archive.read(name)))
)",
                        zipped.GetRemotePath(cdn / "res")}),
              "items_" + crc + " " + crc + "\n");
  }

  // Publishing the first version anew mends the patch that leads on from it.
  first.Write("scripts/same.lua", "return 'no longer'");
  Publish({first.path()}, cdn.path());
  auto record = FromJson<ScriptVersion>(ReadFile(cdn / "script/scriptVersion.json"));
  // Version 2 still has the old same.lua, so the patch must now carry that file as well as
  // main.lua. With the earlier patch the new text of same.lua would survive the merge, and the MD5
  // would differ from that of script_2.
  LuaScript archive = *LuaScript::CreataFrom(cdn / "script/script_1");
  archive.MergePatch(*LuaScript::CreataFrom(cdn / ("script/" + record.Patchs["patch_1_2"].name)));
  EXPECT_EQ(MD5Hashing::HashBytes(archive.GetEncryptByte()), record.Scripts["script_2"].md5);
  EXPECT_EQ(archive.Load("main.lua"), "return 2");
}

TEST_F(PackTest, ABundleOfNoiseComesToTheLargestFileForItsContent) {
  // Noise cannot be compressed, which brings out the largest file. The fixed seed gives the same
  // bytes in each run.
  Bytes noise(100'000, '\0');
  std::generate(noise.begin(), noise.end(), std::mt19937(5));
  for (auto name : {"Noise.bytes", "Zipped.bytes"}) first.Write("assets/Config/"s + name, noise);
  first.Write("pack.json", R"({"zip": ["config/zipped"]})");
  Publish({first.path()}, cdn.path());
  ResConfig manifest = Manifest(cdn / "resconfig/resConfig_1.jz");

  // The bound is computed from one asset, its 100000 bytes and the length of its name,
  // "Config/Noise.bytes", which is 18.
  int64_t largest = LargestBundleFile(1, std::ssize(noise), std::ssize("Config/Noise.bytes"s));
  int64_t plain = manifest.GetResInfo("config/noise")->size;
  EXPECT_LE(plain, largest);
  // Keeps the bound tight: a much too generous one would pass the check above but fail here.
  EXPECT_GE(plain, largest - 16);
  const ResInfo& zipped = *manifest.GetResInfo("config/zipped");
  EXPECT_LE(zipped.size, ZippedBundleFile(largest, std::ssize(FileName(zipped.GetABPath("")))));
}

// Each archive read back by Python's zipfile: what deflating would not make smaller is stored.
TEST_F(PackTest, AnArchiveIsNeverLargerThanItsFileStored) {
  Bytes noise(100'000, '\0');
  std::generate(noise.begin(), noise.end(), std::mt19937(5));
  for (const Bytes& file : {noise, Bytes(100'000, 'a'), Bytes()}) {
    Bytes archive = Zip("bundle_1", file);
    // The 8 is the length of "bundle_1", as an archive's overhead grows with the name of its
    // entry.
    EXPECT_LE(std::ssize(archive), ZippedBundleFile(std::ssize(file), 8));
    std::string path = data.Write("archive.zip", archive);
    // In the ZIP format method 0 is stored and 8 is deflated. Noise and the empty file gain
    // nothing from deflating, while 100000 equal letters do.
    std::string method = file == noise || file.empty() ? "0" : "8";
    // Unpacking into `entry,` fails unless the archive has exactly one entry. The digest is put in
    // upper case to match the form of HashBytes.
    EXPECT_EQ(OutputOf({"python3", "-c", R"(
import hashlib, sys, zipfile
entry, = zipfile.ZipFile(sys.argv[1]).infolist()
print(entry.filename, entry.compress_type, hashlib.md5(zipfile.ZipFile(sys.argv[1]).read(entry)).hexdigest().upper())
)",
                        path}),
              "bundle_1 " + method + " " + MD5Hashing::HashBytes(file) + "\n");
  }
}

TEST_F(PackTest, RefusesSourcesThatWouldNotLoadAndWritesNothing) {
  struct Case {
    const char* file;
    const char* text;
    const char* complaint;
  };
  // Each case is laid over the valid game, so its one file is the cause of the refusal. Some clash
  // with that game: UI/Old/Bag.prefab takes the bundle name of UI/Bag.prefab, and Items.prefab
  // closes a circle, since ui/bag already depends on config/items.
  for (Case bad : {
           Case{"assets/Stray.txt", "", "Stray.txt is in no group's folder"},
           Case{"assets/Foo/x.txt", "", "Foo/x.txt begins with no group"},
           Case{"assets/UI/Old/Bag.prefab", "{}", "have one name in the bundle ui/bag"},
           Case{"assets/UI/Cut.prefab", "{", "UI/Cut.prefab"},
           Case{"assets/UI/Typo.prefab", R"({"asset": "UI/Bog.prefab"})",
                "refers to UI/Bog.prefab"},
           Case{"assets/Config/Items.prefab", R"({"asset": "UI/Bag.prefab"})",
                "config/items -> ui/bag -> config/items"},
           Case{"pack.json", R"({"mini": ["ui/none"]})", "ui/none"},
           Case{"pack.json", R"({"version": "two"})", "pack.json"},
       }) {
    TempFolder overlay;
    overlay.Write(bad.file, bad.text);
    EXPECT_THAT(
        [&] {
          MakePackage({first.path(), overlay.path()}, {resources.path()}, package.path());
        },
        testing::ThrowsMessage<std::exception>(HasSubstr(bad.complaint)));
    // The package folder is shared by all cases, so a file written before a refusal would show
    // here.
    EXPECT_TRUE(ReadOverlay({package.path()}).empty());
  }
}

// Its own library packs what the tests need; the program makes sure that a player can start it.
TEST_F(PackTest, TheProgramRefusesAGameThatCannotStartAndSaysWhatToAdd) {
  // Has a script, but not the main.lua that the player starts with.
  TempFolder scriptless;
  scriptless.Write("pack.json", "{}");
  scriptless.Write("scripts/other.lua", "return 0");
  std::string program = BuildPath("bin/skiff-pack");
  std::string out = data / "out";
  // Runs the program and expects exit code 1, the complaint, a hint on what to add, and no output
  // folder. With the program's path put in front, command[1] is the subcommand, which decides the
  // name of the output option. The error text is returned for closer checks.
  auto expect_refusal = [&](std::vector<std::string> command, const std::string& complaint) {
    command.insert(command.begin(), program);
    command.insert(command.end(), {command[1] == "package" ? "--out" : "--cdn", out});
    Process packer(command);
    EXPECT_EQ(packer.Wait(), 1) << complaint;
    EXPECT_THAT(packer.errors(), HasSubstr(complaint));
    EXPECT_THAT(packer.errors(), HasSubstr(": add "));
    EXPECT_FALSE(FileHelper::IsExist(out)) << complaint;
    return packer.errors();
  };
  // Whichever preset built it.
  EXPECT_THAT(expect_refusal({"package", "--source", first.path()}, "no Scenes/Loading.scene"),
              HasSubstr("Skiff's resources/ folder, and the resources/ of its build "
                        "(build/PRESET/resources/)"));
  expect_refusal({"package", "--source", scriptless.path(), "--resources", resources.path()},
                 "no scripts/main.lua");
  expect_refusal({"publish", "--source", scriptless.path()}, "no scripts/main.lua");
  // Each one missing, where the rest are split between two folders.
  for (const char* missing : kNeededToStart) {
    TempFolder some, others;
    bool half = false;
    for (const char* name : kNeededToStart) {
      // Compares text, not pointers, and deals the other eight names out in turn, four to each
      // folder. The program must therefore look through all resource folders together before it
      // calls a name missing.
      if (name != std::string_view(missing)) ((half = !half) ? some : others).Write(name, "{}");
    }
    expect_refusal({"package", "--source", first.path(), "--resources", some.path(), "--resources",
                    others.path()},
                   "no "s + missing + ", without which the player cannot start");
  }

  // Neither source needs to be complete: main.lua comes from the second folder, and the merged
  // game is accepted.
  OutputOf({program, "package", "--source", scriptless.path(), "--source", second.path(),
            "--resources", resources.path(), "--out", out});
  EXPECT_TRUE(FileHelper::IsExist(out + "/resources/Built-inAssets/NativeDialogueView.prefab"));
}

// A game may bring its own fonts, so a package without the default one is made, with a warning.
TEST_F(PackTest, TheProgramWarnsOfAPackageWithoutTheDefaultFont) {
  std::string out = data / "out";
  // Packs into the same folder on each call and expects success. The error output is returned
  // whole, so an empty string means that there was no warning of any kind.
  auto pack = [&](const std::vector<std::string>& more) {
    std::vector<std::string> command = {BuildPath("bin/skiff-pack"),
                                        "package",
                                        "--source",
                                        first.path(),
                                        "--resources",
                                        resources.path(),
                                        "--out",
                                        out};
    command.insert(command.end(), more.begin(), more.end());
    Process packer(command);
    EXPECT_EQ(packer.Wait(), 0) << packer.errors();
    EXPECT_TRUE(FileHelper::IsExist(out + "/resConfig.jz"));
    return packer.errors();
  };
  EXPECT_EQ(pack({}),
            "skiff-pack: warning: the built-in resources have no Fonts/Default, so a label "
            "without a font of its own shows no text: add the resources/ of Skiff's build "
            "(build/PRESET/resources/) with --resources, or a font of your own as "
            "Fonts/Default.ttf\n");
  TempFolder named_so;
  // This file's resource name would be Fonts/Default/Other, so it does not supply Fonts/Default
  // and the warning stays.
  named_so.Write("Fonts/Default/Other.ttf", "a folder of that name is no font");
  EXPECT_THAT(pack({"--resources", named_so.path()}), HasSubstr("no Fonts/Default"));
  EXPECT_EQ(pack({"--resources", BuildPath("resources")}), "");
  TempFolder own;
  // The extension is free: an .otf silences the warning as well as the .ttf that it suggests.
  own.Write("Fonts/Default.otf", "font");
  EXPECT_EQ(pack({"--resources", own.path()}), "");
}

}  // namespace
}  // namespace skiff::Pack
