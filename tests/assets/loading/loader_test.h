// What the loader's tests share: templates that refer to other assets, and loads that are noted.
#pragma once

#include "assets/content_test.h"
#include "assets/formats/res_config.h"
#include "assets/loading/asset_bundle_info.h"
#include "engine/content/asset.h"
#include "engine/reflect/describe.h"
#include "engine/scene/scene_object.h"

namespace skiff::AssetPipeline {

// Its stored list is what gives a template's bundle dependencies, and lets a test see which of
// them were filled in.
struct Needs : Component {
  std::vector<Ref<Object>> assets;
};

// Makes the type name "Needs" readable in template files. It is inline because several test files
// include this header.
inline const auto kNeeds = Describe<Needs, Component>("Needs", "").Stored("assets", &Needs::assets);

class LoaderTest : public ContentTest {
 protected:
  // `more` is inserted verbatim after the Needs component, so it must start with a comma.
  static std::string Needing(const std::vector<std::string>& paths, const std::string& more = "") {
    std::string list;
    for (const std::string& path : paths) list += (list.empty() ? "" : ",") + Reference(path);
    return R"({"components": [{"type": "Needs", "assets": [)" + list + "]}" + more + "]}";
  }

  // A text asset's text, or a template's name with what it needs in brackets.
  static std::string Show(Object* asset) {
    if (!asset) return "none";
    if (auto* text = dynamic_cast<TextAsset*>(asset)) return text->bytes();
    std::string shown = asset->name();
    auto* object = dynamic_cast<SceneObject*>(asset);
    if (Needs* needs = object ? object->GetComponent<Needs>() : nullptr) {
      // Follows needs of needs, so they must not form a circle. An empty slot shows as "none".
      for (Object* needed : needs->assets) shown += "(" + Show(needed) + ")";
    }
    return shown;
  }

  // The answer goes to `answers`.
  std::shared_ptr<AssetHandler> Ask(const std::string& path, float priority = 100) {
    return loader().LoadAssetAsync(
        path, [this](Object* asset) { answers.push_back(Show(asset)); },
        [this] { answers.push_back("error"); }, nullptr, priority);
  }

  // Waits for at least `count` answers but returns and clears everything noted, so the next wait
  // counts from zero.
  std::vector<std::string> Await(size_t count) {
    EXPECT_TRUE(StepUntil([&] { return answers.size() >= count; }));
    return std::exchange(answers, {});
  }

  std::string LoadLater(const std::string& path) {
    Ask(path);
    // Takes the oldest answer, so none may be left over from an earlier request.
    return Await(1).at(0);
  }
  static std::string LoadNow(const std::string& path) { return Show(loader().LoadAsset(path)); }

  // Refers to the manifest entry in use, so a test can alter it in place. The bundle must be
  // listed.
  static ResInfo& Entry(const std::string& bundle) {
    return *AssetUpdate::Instance()->CurResConfig()->GetResInfo(bundle);
  }
  static AssetBundleInfo& Record(const std::string& bundle) {
    return loader().GetAssetBundleInfo(bundle);
  }
  static bool IsLoaded(const std::string& bundle) { return Record(bundle).assetBundle; }

  std::vector<std::string> answers;

 private:
  static std::string Reference(const std::string& path) { return R"({"asset": ")" + path + "\"}"; }
};

}  // namespace skiff::AssetPipeline
