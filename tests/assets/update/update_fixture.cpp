/*
 * Builds what the update tests run against: a package folder, a CDN folder behind a local HTTP
 * server, and launches that drive the updater through its steps. File names, checksums, manifests
 * and script archives are all derived from the maps in a Release, so package, server and
 * expectations agree. Publish remembers the last release to make a script patch from it, so
 * releases go out in rising version order. Boot replaces the engine and clears the records; then
 * the steps run as a chain of callbacks while DriveUntil steps frames, and ExpectInstalled
 * compares the disk with a release.
 */
#include "assets/update/update_fixture.h"

#include <fmt/core.h>

#include <filesystem>

#include "assets/formats/mini_res_config.h"
#include "assets/update/resource_patch.h"
#include "core/codecs/base64.h"
#include "core/codecs/md5_hashing.h"
#include "core/files/file_helper.h"
#include "engine/base/text.h"
#include "net/http/http_controller.h"
#include "settings/game_setting.h"
#include "support/process.h"

namespace skiff::AssetPipeline {
namespace {

namespace fs = std::filesystem;

// Entries arrive as JSON, which cannot carry raw bytes, hence the base64. A ZipInfo made from just
// a name has a fixed date, so the archive's MD5 does not depend on when it was made. It also
// defaults to no compression, so deflate is passed explicitly.
constexpr char kZipProgram[] = R"(
import base64, io, json, sys, zipfile
archive = io.BytesIO()
with zipfile.ZipFile(archive, "w") as out:
    for name, data in json.load(sys.stdin).items():
        out.writestr(zipfile.ZipInfo(name), base64.b64decode(data), zipfile.ZIP_DEFLATED)
sys.stdout.buffer.write(archive.getvalue())
)";

ScriptInfo InfoOf(const std::string& name, const Bytes& file) {
  return {name, std::ssize(file), MD5Hashing::HashBytes(file)};
}

}  // namespace

// A missing folder gives an empty map, the same as a folder without files. Folders themselves are
// not listed.
Files FilesBelow(const std::string& folder) {
  Files files;
  if (!fs::exists(folder)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    // A file that is being written has a hidden name, and may go at any moment.
    std::string path = entry.path();
    if (FileName(path).starts_with('.') || !entry.is_regular_file()) continue;
    // The extra 1 drops the slash: below "/tmp/x", "/tmp/x/in/a" becomes "in/a". So the folder
    // must be given without a slash at its end.
    files[path.substr(folder.size() + 1)] = ReadFile(path);
  }
  return files;
}

Bytes ZipOf(const Files& entries) {
  static std::map<Files, Bytes> made;  // starting Python is slow
  if (made.contains(entries)) return made[entries];
  Files encoded;
  for (const auto& [name, bytes] : entries) encoded[name] = EncodeBase64(bytes);
  // The right side is evaluated before made[entries] creates its slot, so an exception from
  // OutputOf leaves no empty archive in the cache.
  return made[entries] = OutputOf({"python3", "-c", kZipProgram}, ToJson(encoded));
}

// Changed content gets a new file name, so "ui/main" has different files in the two releases. The
// number is the one that Entry gives as CRC. An unknown bundle throws from at().
std::string Release::FileOf(const std::string& bundle) const {
  return fmt::format("{}_{}", bundle, uint32_t(std::hash<Bytes>()(bundles.at(bundle))));
}

Bytes Release::CdnFile(const std::string& bundle) const {
  if (!zipped.contains(bundle)) return bundles.at(bundle);
  Files entries = beside.contains(bundle) ? beside.at(bundle) : Files{};
  // Inside the archive the file has no folder: "audio/theme" is stored as "theme_" and its number.
  // It is set after the extra files are copied, so it wins over one of the same name.
  entries[std::string(FileName(FileOf(bundle)))] = bundles.at(bundle);
  return ZipOf(entries);
}

// MD5 and size describe the file as downloaded, which is the archive for a zipped bundle, while
// CRC describes the unpacked content. For "audio/theme" the CRC is that of the 5000 bytes, but the
// size is the archive's.
ResInfo Release::Entry(const std::string& bundle) const {
  Bytes file = CdnFile(bundle);
  ResInfo entry{.bundleName = bundle,
                .CRC = uint32_t(std::hash<Bytes>()(bundles.at(bundle))),
                .MD5 = MD5Hashing::HashBytes(file),
                .size = std::ssize(file)};
  if (zipped.contains(bundle)) entry.remoteZipType = CompressType::CustomZip;
  if (dependencies.contains(bundle)) entry.Dependencies = dependencies.at(bundle);
  return entry;
}

ResConfig Release::Manifest() const {
  // The two versions differ, as 2 and 200, so a test notices when one is saved in place of the
  // other.
  ResConfig manifest{.Version = version, .svnVersion = version * 100};
  for (const auto& [name, bytes] : bundles) manifest.Manifest.Set(Entry(name));
  return manifest;
}

LuaScript Release::Archive() const {
  LuaScript archive;
  archive.scriptVersion = version;
  for (const auto& [name, source] : scripts) archive.Add(name, source);
  return archive;
}

// From the first release to the second, one bundle stays, one changes, one goes and two are new,
// one of them zipped. Each case of an update is thus met by a plain launch.
UpdateTest::UpdateTest() {
  first.bundles = {{"ui/kept", "kept"}, {"ui/main", "main 1"}, {"ui/gone", "gone"}};
  first.scripts["old.lua"] = "return 1";
  second = {.version = 2,
            .bundles = {{"ui/kept", "kept"},
                        {"ui/main", "main 2"},
                        {"model/hero", Bytes(3000, 'h')},
                        {"audio/theme", Bytes(5000, 't')}},
            .zipped = {"audio/theme"}};
  // Added afterwards because naming scripts in the initializer above would replace the default
  // "main.lua", which both releases share.
  second.scripts["new.lua"] = "return 2";

  // This domain sends no events, whose requests would mix with those under test.
  package.Write(GameSetting::Config_ReadPathInAsset,
                fmt::format(R"({{"httpRoot":"{}","resdir":"game","domainType":"banshu",)"
                            R"("platformType":1,"updateMode":2}})",
                            server.Url()));
  server.ServeFolder(cdn.path());
  ServeStaticConfig({server.Url()});
  Package(first);
  // The order matters: publishing the second after the first makes the patch from 1 to 2 and
  // leaves 2 as the current version.
  Publish(first);
  Publish(second);
}

void UpdateTest::Package(const Release& release, int64_t build_time,
                         std::set<std::string> deferred) {
  ResConfig manifest = release.Manifest();
  manifest.BuildTime = build_time;
  manifest.isMiniRes = !deferred.empty();
  MiniResConfig mini;
  for (const auto& [name, bytes] : release.bundles) {
    // Deferred bundles are marked as package resources too, though their files are not written to
    // "gameres"; only the mini config names them.
    manifest.GetResInfo(name)->isPackageRes = true;
    if (deferred.contains(name)) {
      mini.replaceResConfig[name] = "stand-in";
    } else {
      package.Write("gameres/" + release.FileOf(name), bytes);
    }
  }
  package.Write("resConfig.jz", manifest.ToBytes());
  package.Write("script", release.Archive().GetEncryptByte());
  if (manifest.isMiniRes) FileHelper::SaveJsonObj(mini, package / "miniResConfig.jz", true);
}

void UpdateTest::Publish(const Release& release) {
  cdn.Write(kRoot + "/resconfig/" + ResConfig::GetRemoteFile(release.version),
            release.Manifest().ToBytes());
  for (const auto& [name, bytes] : release.bundles) {
    cdn.Write(BundleUrlPath(release, name), release.CdnFile(name));
  }
  // Writes an archive and its record under one key, so the size and MD5 in the record match the
  // served file.
  auto add = [&](auto& infos, const std::string& key, const LuaScript& archive) {
    infos[key] = InfoOf(key, archive.GetEncryptByte());
    cdn.Write(kRoot + "/script/" + key, archive.GetEncryptByte());
  };
  add(script_record.Scripts, ScriptVersion::ScriptKey(release.version), release.Archive());
  // A patch leads only from the release published just before: after 1, 2 and 3 there are patches
  // 1 to 2 and 2 to 3, but none from 1 to 3. Publishing the same or a lower version adds no patch.
  if (latest_ && latest_->version < release.version) {
    add(script_record.Patchs, ScriptVersion::PatchKey(latest_->version, release.version),
        LuaScript::MakePatch(latest_->Archive(), release.Archive()));
  }
  latest_ = release;
  PublishScriptRecord();
  MakeCurrent(release.version);
}

// Only the version number is rewritten, so a test can also point clients back at a release
// published earlier.
void UpdateTest::MakeCurrent(int version) {
  cdn.Write(kRoot + "/versionConfig.json", fmt::format(R"({{"resVersion":{}}})", version));
}

void UpdateTest::PublishScriptRecord() {
  cdn.Write(kRoot + "/script/scriptVersion.json", ToJson(script_record));
}

// Addresses fill the keys in order, and a key without an address is left out. There must be no
// more than three.
void UpdateTest::ServeStaticConfig(const std::vector<std::string>& cdn_addresses) {
  constexpr const char* kKeys[] = {"masterCdnUrl", "slaveCdnUrl", "srcCdnUrl"};
  StaticConfig config{.urlMaps = {{"globalUrl", server.Url()}, {"sdkUrl", ""}, {"isdkUrl", ""}}};
  for (size_t i = 0; i < cdn_addresses.size(); ++i) config.urlMaps[kKeys[i]] = cdn_addresses[i];
  cdn.Write(kStaticConfig, ToJson(config));
}

std::string UpdateTest::BundleUrlPath(const Release& release, const std::string& bundle) const {
  return release.Entry(bundle).GetRemotePath(kRoot + "/res");
}

void UpdateTest::Boot() {
  Relaunch();
  // Cleared after the relaunch, so that nothing the previous engine reported up to then counts for
  // the new launch.
  finished = in_batch_ = false;
  errors = tips = prompts = sliders = {};
  server.ClearRequests();

  GameSetting::Setup();
  HttpController::Instance().Setup();
  LoadingDisplay::Attach(this);
  // The instance must exist before the first call of updater(), which dereferences it.
  AssetUpdate::CreateInstance();
  updater().SetLogHanlder([this](const std::string& tip) { tips.push_back(tip); },
                          [this](const std::string& error) { errors.push_back(error); });
  ResourcePatch& patch = updater().resource_patch();
  on_batch_begun_ = patch.OnBeginResUpdate.Subscribe([this] { in_batch_ = true; });
  on_batch_ended_ = patch.OnFinishResUpdate.Subscribe([this] { in_batch_ = false; });
  if (on_boot) on_boot();
}

// The steps are built last to first, since each lambda holds a copy of the one that follows it.
// They run as package check, static config, version, resources, scripts, validation. The copies
// let the chain outlive this call.
void UpdateTest::StartSteps() {
  auto validate = [this] { updater().ValidateScript([this] { finished = true; }); };
  auto scripts = [this, validate] { updater().UpdateScript(validate); };
  auto resources = [this, scripts] { updater().UpdateGameRes(scripts); };
  auto version = [this, resources] { updater().FetchVersionConfig(false, resources); };
  updater().StartCheckOutGameRes([this, version](bool) {
    updater().LoadStaticConfig(false, version, [this](auto& error) { errors.push_back(error); });
  });
}

bool UpdateTest::RunSteps() {
  StartSteps();
  // An error may come while a batch of downloads is still running, so the wait also lasts until
  // the batch has ended. The result tells only whether validation was reached, not whether errors
  // is empty.
  EXPECT_TRUE(DriveUntil([&] { return (finished || !errors.empty()) && !in_batch_; }));
  return finished;
}

bool UpdateTest::Launch() {
  Boot();
  return RunSteps();
}

bool UpdateTest::DriveUntil(const std::function<bool()>& done) {
  return StepUntil([&] {
    // Each change in the number of logged retries moves the clock once, by 2, so the retry comes
    // without a real wait.
    if (int retries = CountLogged("Try again Link"); retries != retries_) {
      retries_ = retries;
      clock->Advance(2);
    }
    if (each_frame) each_frame();
    return done();
  });
}

ResConfig UpdateTest::SavedManifest() const {
  return ResConfig::ReadFile(ReadFile(data / "resConfig.jz"));
}

void UpdateTest::ExpectInstalled(const Release& release) {
  ResConfig manifest = SavedManifest();
  EXPECT_EQ(manifest.Version, release.version);
  EXPECT_EQ(manifest.svnVersion, release.version * 100);

  Files found;
  Files downloaded;
  for (const auto& [name, entry] : manifest.Manifest.entries()) {
    // A missing file becomes a text that differs from the content, so the comparison below names
    // the bundle.
    found[name] = FileHelper::IsExist(entry.loadPath()) ? ReadFile(entry.loadPath()) : "(missing)";
    // Package resources are left out, so a needless copy of one in the cache fails the test. The
    // substr drops the leading slash to match the keys of FilesBelow.
    if (!entry.isPackageRes) downloaded[entry.GetABPath("").substr(1)] = found[name];
  }
  EXPECT_EQ(found, release.bundles);
  EXPECT_EQ(FilesBelow(data / "gameres"), downloaded);
  EXPECT_TRUE(ReadFile(data / "script") == release.Archive().GetEncryptByte());
}

void UpdateTest::ShowUpdateInfo(std::function<void()> on_ok, const std::string& size_text) {
  prompts.push_back(size_text);
  // Stored before the call, because on_ok may lead to another prompt, whose callback must then be
  // the one that stays. With accept_prompts off, the test calls it when it likes.
  pending_prompt = on_ok;
  if (accept_prompts) on_ok();
}

void UpdateTest::ShowUpdateSlider(std::function<void()>, int progress, const std::string& label) {
  std::string slider = fmt::format("{} {}", progress, label);
  // Only a repeat of the latest text is dropped; a value that returns after a different one is
  // recorded again.
  if (sliders.empty() || sliders.back() != slider) sliders.push_back(slider);
}

}  // namespace skiff::AssetPipeline
