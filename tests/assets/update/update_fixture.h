// A package, a CDN on a real server, and launches that run the update's steps as start-up does.
#pragma once

#include <set>

#include "assets/formats/lua_script.h"
#include "assets/formats/res_config.h"
#include "assets/formats/script_version.h"
#include "assets/loading_display.h"
#include "assets/update/asset_update.h"
#include "engine/base/files.h"
#include "servers/http_server.h"
#include "support/engine_test.h"

namespace skiff::AssetPipeline {

using Files = std::map<std::string, Bytes>;

// Every file below `folder`, by its path from there.
Files FilesBelow(const std::string& folder);
// Made by Python's zipfile. A name that ends in "/" is a folder.
Bytes ZipOf(const Files& entries);

// One version of a game's content.
struct Release {
  ResInfo Entry(const std::string& bundle) const;
  // The bundle's file in a bundle folder.
  std::string FileOf(const std::string& bundle) const;
  Bytes CdnFile(const std::string& bundle) const;
  ResConfig Manifest() const;
  LuaScript Archive() const;

  int version = 1;
  Files bundles;
  Files scripts = {{"main.lua", "return {}"}};
  std::set<std::string> zipped;
  // What the archive of a zipped bundle holds beside the bundle's file.
  std::map<std::string, Files> beside;
  std::map<std::string, std::vector<std::string>> dependencies;
};

class UpdateTest : public EngineTest, LoadingDisplay {
 protected:
  // The content's place on the server.
  static inline const std::string kRoot = "/game/android/staticRes";
  static inline const std::string kStaticConfig = "/game/android/servers/staticVersion.txt";

  // Packages `first` and publishes `second`.
  UpdateTest();
  ~UpdateTest() override { Quit(); }

  // The bundles in `deferred` make it a mini package.
  void Package(const Release& release, int64_t build_time = 1, std::set<std::string> deferred = {});
  // Adds it to the CDN, with a script patch from the one before, and makes it current.
  void Publish(const Release& release);
  void MakeCurrent(int version);
  void PublishScriptRecord();
  void ServeStaticConfig(const std::vector<std::string>& cdn_addresses);
  std::string BundleUrlPath(const Release& release, const std::string& bundle) const;

  // A new engine with the services of start-up. `Launch` also runs the steps, and gives whether
  // they all finished.
  void Boot();
  bool Launch();
  void StartSteps();
  bool RunSteps();
  // Steps until `done`. The clock moves only to skip the wait before a retry.
  [[nodiscard]] bool DriveUntil(const std::function<bool()>& done);

  // Fails unless a game would find exactly this release, and the cache holds nothing else.
  void ExpectInstalled(const Release& release);
  ResConfig SavedManifest() const;

  AssetUpdate& updater() { return *AssetUpdate::Instance(); }

  Release first;
  Release second;
  ScriptVersion script_record;
  TempFolder cdn;
  HttpServer server;

  // What the user has seen since `Boot`.
  bool finished = false;
  std::vector<std::string> errors;
  std::vector<std::string> tips;
  std::vector<std::string> prompts;
  std::vector<std::string> sliders;  // as in "50 1/2 KB", without repeats

  bool accept_prompts = true;
  std::function<void()> pending_prompt;
  std::function<void()> on_boot;  // once the services are there
  std::function<void()> each_frame;

 private:
  void ShowUpdateInfo(std::function<void()> on_ok, const std::string& size_text) override;
  void ShowUpdateSlider(std::function<void()>, int progress, const std::string& label) override;
  void ResetTipsObj() override {}

  std::optional<Release> latest_;
  Subscription on_batch_begun_;
  Subscription on_batch_ended_;
  bool in_batch_ = false;
  int retries_ = 0;
};

}  // namespace skiff::AssetPipeline
