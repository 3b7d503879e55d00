// The sample game with a CDN folder of its own, to which versions with many more bundles are added.
#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <random>

#include "engine/base/files.h"
#include "engine/base/text.h"
#include "support/paths.h"
#include "support/process.h"

namespace skiff {

class GrowingSample {
 public:
  static constexpr char kContentPath[] = "/sample/android/staticRes";

  GrowingSample() {
    for (const char* name : {"package", "cdn"}) {
      std::filesystem::copy(BuildPath("sample/") + name, folder_ / name,
                            std::filesystem::copy_options::recursive);
    }
  }

  std::string cdn() const { return folder_ / "cdn"; }
  std::string content() const { return cdn() + kContentPath; }
  int version() const { return version_; }

  // Adds the next version: new scripts, and `count` new bundles of random bytes in place of those
  // that the version before had added.
  void Publish(int count, size_t size) {
    TempFolder source;
    source.Write("pack.json", fmt::format(R"({{"version": {}}})", ++version_));
    source.Write("scripts/version.lua", fmt::format("return {}", version_));
    std::mt19937 random(version_);
    for (int i = 0; i < count; ++i) {
      Bytes noise(size, 0);
      std::generate(noise.begin(), noise.end(), std::ref(random));
      source.Write(fmt::format("assets/Config/noise{}.bytes", i + version_), noise);
    }
    OutputOf({BuildPath("bin/skiff-pack"), "publish", "--cdn", cdn(), "--source",
              SourcePath("sample/game"), BuildPath("sample/generated"), SourcePath("sample/update"),
              source.path()});
  }

  void UseServer(const std::string& url) {
    std::string name = "package/GameSettingDataInAsset.txt";
    Bytes settings = ReadFile(BuildPath("sample/" + name));
    folder_.Write(name, ReplaceAll(settings, "http://127.0.0.1:18640", url));
  }

  // A launch that updates, by default as fast as it can, and quits once the game shows.
  std::vector<std::string> Player(const std::string& data_folder, int fps = 0) const {
    return {BuildPath("bin/skiff"),
            "--package",
            folder_ / "package",
            "--data",
            data_folder,
            "--headless",
            "--fps",
            std::to_string(fps),
            "--click",
            "AgreeButton",
            "--click",
            "UpdateRes/OkBtn",
            "--click",
            "QuitButton",
            "--click",
            "simple_OKButton"};
  }

 private:
  TempFolder folder_;
  int version_ = 2;
};

}  // namespace skiff
