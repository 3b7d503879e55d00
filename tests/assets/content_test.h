// A fixture for tests that load content: add assets, then `Install` packs them into the package and
// brings the loader up as start-up does. Its test program links `skiff_pack`.
#pragma once

#include "assets/loading/asset_manager.h"
#include "assets/update/asset_update.h"
#include "pack/pack.h"
#include "support/script_test.h"

namespace skiff {

class ContentTest : public ScriptTest {
 protected:
  void AddAsset(const std::string& path, BytesView bytes) { source.Write("assets/" + path, bytes); }

  void Install() {
    MakePackage();
    StartLoader();
  }

  void MakePackage() { Pack::MakePackage({source.path()}, {}, package.path()); }

  void StartLoader() {
    using namespace AssetPipeline;
    AssetManager::CreateInstance();
    AssetUpdate::CreateInstance();
    bool ready = false;
    AssetUpdate::Instance()->StartCheckOutGameRes(
        [&](bool) { loader().LoadCommonAsset([&] { ready = true; }); });
    ASSERT_TRUE(StepUntil([&] { return ready; }));
  }

  static AssetPipeline::AssetManager& loader() { return *AssetPipeline::AssetManager::Instance(); }

  TempFolder source;
};

}  // namespace skiff
