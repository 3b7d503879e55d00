/*
 * Packs small made-up assets, loads them through the real loader and compares short texts that
 * describe the resulting objects. Assets are added first; then Install, or MakePackage followed by
 * StartLoader, makes them available, with damage to the manifest or to a bundle file done in
 * between or afterwards. Loads go either through the at-once call or through the queue, which
 * moves on as the test steps frames and puts its outcomes in one shared list. Load counts,
 * reference counts and loaded bundles are read from the loader's own records.
 */
#include <fmt/core.h>

#include "assets/loading/asset_name_info.h"
#include "assets/loading/loader_test.h"
#include "assets/loading/shader_helper.h"
#include "assets/loading_display.h"
#include "core/files/internal_res_config.h"
#include "core/text/multi_language_manager.h"
#include "engine/base/files.h"
#include "engine/content/unused_assets.h"
#include "engine/host/preferences.h"
#include "engine/render/shader.h"

namespace skiff::AssetPipeline {
namespace {

using testing::ElementsAre;

// Spliced in behind the Needs component of a template, which is why it opens with a comma: the
// result is a list of two components.
constexpr char kAtlas[] = R"(, {"type": "UIAtlas"})";

TEST(AssetNameTest, FollowsTheNamingRules) {
  // The group is the first folder up to its underscore, the folders between are dropped and the
  // last extension goes, so UI_Main/Bag/BagView.png becomes ui/bagview. Material and mask names
  // are cut at the first underscore and get _mat, so hero_01_mask gives hero_mat. An animation
  // under Anim carries its hero's name with the capital kept, but not when the group is written in
  // lower case. A path without a leading group folder gives an empty name instead of throwing.
  for (auto [path, bundle] : std::initializer_list<std::pair<const char*, const char*>>{
           {"UI_Main/Bag/BagView.png", "ui/bagview"},
           {"ui/BagView.v2.png", "ui/bagview.v2"},
           {"Texture/hero_01_mask.png", "texture/hero_mat"},
           {"Model/Hero/Anim/run.anim", "model/runHero_ani"},
           {"Model/Hero/Base/run.anim", "model/run"},
           {"model/Hero/Anim/run.anim", "model/run"},
           {"Model/Hero/Materials/Skin.mat", "model/skin_mat"},
           {"Model/Hero/Materials/skin_mask.mat", "model/skin_mat"},
           {"x.png", ""},
           {"/UI/x.png", ""},
       }) {
    EXPECT_EQ(AssetNameInfo::InBaseLanguage(path).bundleName, bundle) << path;
  }
  // Inside the bundle an asset keeps its case, its subfolders and its extension; just the group
  // folder is taken off.
  EXPECT_EQ(AssetNameInfo::InBaseLanguage("UI_Main/Bag/A.png").assetName, "Bag/A.png");
  // An unknown group, or an animation that is in neither Anim nor Base, throws, so callers have to
  // handle both an exception and an empty name.
  EXPECT_THROW(AssetNameInfo::InBaseLanguage("Foo/x.png"), std::invalid_argument);
  EXPECT_THROW(AssetNameInfo::InBaseLanguage("Model/Hero/run.anim"), std::invalid_argument);
}

// Every way of creating a bundle, both at once and through the queue.
TEST_F(LoaderTest, LoadsAnAssetWithAllThatItNeeds) {
  AddAsset("UI/Bag.prefab", Needing({"Atlas/Icons.prefab", "Config/Items.txt"}));
  AddAsset("Atlas/Icons.prefab", Needing({"Config/Items.txt"}, kAtlas));
  AddAsset("Config/Items.txt", "sword");
  // Two packages, two platforms and two ways of loading make eight passes, and the result must be
  // the same in each.
  for (const char* settings : {"{}", R"({"scramble": {"key": 90, "offset": 11}})"}) {
    source.Write("pack.json", settings);
    MakePackage();
    for (RuntimePlatform platform : {RuntimePlatform::Linux, RuntimePlatform::Android}) {
      for (bool at_once : {true, false}) {
        Relaunch();
        // Set between Relaunch and StartLoader, so that the loader already starts on the platform
        // under test.
        Host::Current().platform = platform;
        StartLoader();
        // Brackets follow the order in which the template lists its needs: Icons, which itself
        // needs the text, and then the text again. The shared dependency has to be filled in at
        // both places.
        EXPECT_EQ(at_once ? LoadNow("UI/Bag.prefab") : LoadLater("UI/Bag.prefab"),
                  "Bag(Icons(sword))(sword)");
        EXPECT_EQ(Record("atlas/icons").atlasList.size(), 1u);
        // A count left above zero would mark the bundle as still loading after its work is done.
        EXPECT_EQ(Record("config/items").LoadingCount(), 0);
      }
    }
  }
}

TEST_F(LoaderTest, AnAtlasWaitsForASlowDependency) {
  AddAsset("Atlas/Icons.prefab", Needing({"Config/Large.prefab"}, kAtlas));
  AddAsset("Config/Large.prefab", "{}");
  // Shares the bundle config/large with the template, as the extension is no part of a bundle
  // name. Its 30 << 20 = 31,457,280 bytes make that bundle slow to load although the template
  // itself is tiny, so an atlas that did not wait would show "none" in the brackets.
  AddAsset("Config/Large.bytes", Bytes(30 << 20, 'x'));
  Install();
  EXPECT_EQ(LoadLater("Atlas/Icons.prefab"), "Icons(Large)");
}

TEST_F(LoaderTest, ALoadAtOnceJoinsOneThatIsInFlight) {
  AddAsset("UI/Bag.prefab", Needing({"Config/Items.txt"}));
  AddAsset("Config/Items.txt", "sword");
  Install();
  Ask("UI/Bag.prefab");
  // One frame starts the queued load of the bag and its dependency, so the load at once below
  // meets work that is half done.
  Step();
  Ask("Config/Items.txt");
  EXPECT_EQ(LoadNow("UI/Bag.prefab"), "Bag(sword)");
  // The load at once must not swallow the answers owed to the two queued requests. Their order is
  // left open.
  EXPECT_THAT(Await(2), testing::UnorderedElementsAre("Bag(sword)", "sword"));
}

// The queue has taken the parts some way: queued, reading, creating, decoding an atlas, or done.
TEST_F(LoaderTest, ALoadAtOnceGivesAWholeTemplateWhereverItsPartsAre) {
  AddAsset("UI/Home.prefab", Needing({"Texture/Harbour.txt", "Atlas/Icons.prefab"}));
  AddAsset("Atlas/Icons.prefab", Needing({"Texture/Harbour.txt"}, kAtlas));
  AddAsset("Texture/Harbour.txt", "harbour");
  const std::string whole = "Home(harbour)(Icons(harbour))";
  for (const char* settings : {"{}", R"({"scramble": {"key": 90, "offset": 11}})"}) {
    source.Write("pack.json", settings);
    MakePackage();
    for (RuntimePlatform platform : {RuntimePlatform::Linux, RuntimePlatform::Android}) {
      // Zero to four frames stop the queue at a different stage each time; with zero, nothing has
      // been started when the load at once arrives.
      for (int frames = 0; frames < 5; ++frames) {
        SCOPED_TRACE(fmt::format("{} on {} after {} frames", settings, int(platform), frames));
        Relaunch();
        Host::Current().platform = platform;
        StartLoader();
        for (auto path : {"Texture/Harbour.txt", "Atlas/Icons.prefab", "UI/Home.prefab"}) Ask(path);
        Step(frames);
        EXPECT_EQ(LoadNow("UI/Home.prefab"), whole);
        // The queued requests are still answered, in the order they were asked, and with whole
        // templates.
        EXPECT_THAT(Await(3), ElementsAre("harbour", "Icons(harbour)", whole));
        // Gives leftover queue work time to finish. It must neither replace the parts of the
        // finished template nor enter the atlas a second time, which the size of atlasList would
        // show.
        Step(20);
        EXPECT_EQ(LoadNow("UI/Home.prefab"), whole);
        EXPECT_EQ(Record("atlas/icons").atlasList.size(), 1u);
        for (auto bundle : {"ui/home", "atlas/icons", "texture/harbour"}) {
          EXPECT_EQ(Record(bundle).LoadingCount(), 0) << bundle;
        }
      }
    }
  }
}

TEST_F(LoaderTest, ALoadAtOnceBringsBackAPartThatWasUnloaded) {
  AddAsset("UI/Home.prefab", Needing({"Texture/Harbour.txt"}));
  // Has the same bundle as the template, ui/home, so loading this text brings in the bundle and
  // its dependency without creating the template.
  AddAsset("UI/Home.txt", "home");
  AddAsset("Texture/Harbour.txt", "harbour");
  Install();
  EXPECT_EQ(LoadNow("UI/Home.txt"), "home");
  // Now ui/home is loaded while the bundle it depends on is not. A loader that trusted the loaded
  // state of ui/home alone would create the template with an empty slot.
  loader().UnloadAssetBundle("Texture/Harbour.txt", false);
  ASSERT_FALSE(IsLoaded("texture/harbour"));
  EXPECT_EQ(LoadNow("UI/Home.prefab"), "Home(harbour)");
}

TEST_F(LoaderTest, FailuresAreAnsweredAndLeaveTheQueueWorking) {
  AddAsset("Config/Damaged.txt", "");
  AddAsset("Config/Orphan.txt", "orphan");
  AddAsset("Atlas/Bare.txt", "bare");
  AddAsset("UI/Pair.prefab", R"({"components": [{"type": "NoSuchType"}]})");
  AddAsset("UI/Pair.txt", "text");
  Install();
  // Done after Install, so the manifest still lists the bundle and the failure comes from reading
  // the file, not from looking up the name.
  ReplaceFile(Entry("config/damaged").loadPath(), "SKB1 junk");
  // One dependency is absent from the manifest and the other cannot be read. The text itself needs
  // neither, so below it still loads and the trouble is just logged.
  Entry("config/orphan").Dependencies = {"config/gone", "config/damaged"};

  Ask("Config/Unknown.txt");
  Ask("no folder");
  // No frame is stepped before this: a path that leads to no bundle is answered inside the asking
  // call, so callers must be ready for their error handler to run before the call returns.
  EXPECT_THAT(std::exchange(answers, {}), ElementsAre("error", "error"));
  EXPECT_EQ(LoadNow("Config/Unknown.txt"), "none");
  EXPECT_TRUE(TakeError("LoadFail，<config/unknown> Info Missing"));

  EXPECT_EQ(LoadLater("Config/Damaged.txt"), "error");
  EXPECT_TRUE(TakeError("Cannot load the bundle"));
  EXPECT_TRUE(TakeError("...assetBundle loaderror:config/damaged"));
  // Asking again gives a fresh error rather than a wait without end, so the first failure has not
  // left the record stuck in loading.
  EXPECT_EQ(LoadLater("Config/Damaged.txt"), "error");
  EXPECT_EQ(LoadNow("Config/Damaged.txt"), "none");
  EXPECT_TRUE(TakeError("..........AssetBundle loading error..loadPath:"));
  EXPECT_TRUE(TakeError("Load <config/damaged> AssetBundle is null"));

  EXPECT_EQ(LoadLater("Config/Orphan.txt"), "orphan");
  EXPECT_TRUE(TakeError("refResInfo is null: config/gone"));
  // A bundle of the atlas group without an atlas is reported, yet its asset is still delivered.
  EXPECT_EQ(LoadLater("Atlas/Bare.txt"), "bare");
  EXPECT_TRUE(TakeError("atlas/bare holds no atlas"));
  // The unknown component type makes the template fail. The text of the same name in the same
  // bundle must not be handed out in its place.
  EXPECT_EQ(LoadLater("UI/Pair.prefab"), "error");
  EXPECT_TRUE(TakeError("Cannot load UI/Pair.prefab"));
}

TEST_F(LoaderTest, AScrambleOffsetBeyondTheFileFailsThatLoad) {
  AddAsset("Config/A.txt", "a");
  source.Write("pack.json", R"({"scramble": {"key": 1, "offset": 1}})");
  MakePackage();
  std::string path = package / "internalResConfig.jz";
  internalResConfig record = *internalResConfig::ReadFile(ReadFile(path), true);
  // Changed in the finished package, whose bundle was scrambled with an offset of 1. The load then
  // has to end in an error instead of reading past the data.
  record.ResConfusionOffset = 1000;
  record.SaveFile(path, true);
  Relaunch();
  StartLoader();
  EXPECT_EQ(LoadLater("Config/A.txt"), "error");
  EXPECT_TRUE(TakeError("cannot rotate"));
}

TEST_F(LoaderTest, ServesTenBundlesAtATimeByPriorityAndThenInOrder) {
  for (int i = 0; i < 13; ++i) AddAsset("Config/" + std::to_string(i) + ".txt", std::to_string(i));
  Install();
  // A lower number goes first, so bundle 12 with 87 overtakes the others, which share 100 and keep
  // the order of asking.
  for (int i = 0; i < 13; ++i) Ask("Config/" + std::to_string(i) + ".txt", i == 12 ? 87 : 100);
  // Joins the request already waiting for bundle 11 and does not move it forward, in spite of its
  // priority of 1.
  Ask("Config/11.txt", 1);
  Step();
  std::vector<int> waiting;
  for (int i = 0; i < 13; ++i) {
    // A count of zero after one frame means the bundle has not been started. Bundle 12 and then 0
    // to 8 fill the ten places, which leaves 9, 10 and 11.
    if (Record("config/" + std::to_string(i)).LoadingCount() == 0) waiting.push_back(i);
  }
  EXPECT_THAT(waiting, ElementsAre(9, 10, 11));
  EXPECT_EQ(Await(14).size(), 14u);
}

TEST_F(LoaderTest, AnswersEachHandlerOfABundleByNameAndType) {
  AddAsset("UI/Bag.prefab", "{}");
  AddAsset("UI/Bag.txt", "text");
  AddAsset("Config/Only.txt", "only");
  Install();
  // A disposed handler gets no answer of either kind, while the others for the same bundle are
  // served.
  Ask("UI/Bag.prefab")->Dispose();
  // Asks again from inside its own callback and then throws. The exception is logged and must not
  // keep the handlers behind it from being answered.
  loader().LoadAssetAsync("UI/Bag.prefab", [&](Object*) {
    Ask("UI/Bag.prefab");
    throw std::runtime_error("a failing handler");
  });
  // The bundle holds a template and a text, neither of which is an image, so this is an error.
  Ask("UI/Bag.png");
  Ask("UI/Bag.txt");
  ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
  // All three came in the frame that brought the first answer. The request made within the
  // callback is served last.
  EXPECT_THAT(Await(0), ElementsAre("error", "text", "Bag"));
  EXPECT_TRUE(TakeError("a failing handler"));
  EXPECT_EQ(Record("ui/bag").LoadingCount(), 0);

  // With its one handler gone, the waiting request is given up and the bundle is not loaded at
  // all.
  Ask("Config/Only.txt")->Dispose();
  Step(2);
  EXPECT_FALSE(Record("config/only").IsLoad());
  // A bundle with a single asset hands it out whatever extension is asked for, unlike ui/bag
  // above.
  EXPECT_EQ(LoadLater("Config/Only.png"), "only");
}

TEST_F(LoaderTest, ACallbackThatAlwaysAsksAgainDoesNotStallTheFrame) {
  AddAsset("Config/A.txt", "a");
  Install();
  int calls = 0;
  // Once the bundle is loaded, each answer can bring the next request at once. The loader has to
  // end the frame all the same, or StepUntil would never get to look at the count.
  std::function<void(Object*)> again = [&](Object*) {
    ++calls;
    loader().LoadAssetAsync("Config/A.txt", again);
  };
  again(nullptr);
  EXPECT_TRUE(StepUntil([&] { return calls > 3000; }));
}

TEST_F(LoaderTest, CleaningTheQueueDropsWhatIsWaitingOtherThanUi) {
  for (auto name : {"Config/Flying", "Config/Waiting", "UI/Waiting"}) {
    AddAsset(name + std::string(".txt"), name);
  }
  Install();
  Ask("Config/Flying.txt");
  // Starts this one, so that the cleaning finds it in flight and leaves it alone.
  Step();
  Ask("UI/Waiting.txt");
  Ask("Config/Waiting.txt");
  // Runs during the cleaning, when the dropped request is answered. The request it makes is new
  // and has to survive.
  loader().LoadAssetAsync("Config/Waiting.txt", [&](Object*) { Ask("Config/Waiting.txt"); });
  loader().CleanLoadQueue();
  // A dropped request is told through its normal callback with a null asset, not through its error
  // handler.
  EXPECT_THAT(Await(0), ElementsAre("none"));
  EXPECT_THAT(Await(3),
              testing::UnorderedElementsAre("Config/Flying", "UI/Waiting", "Config/Waiting"));
}

TEST_F(LoaderTest, UnloadsOnlyWhatNothingHolds) {
  AddAsset("UI/A.prefab", Needing({"Config/Shared.txt", "Font/Main.txt"}));
  AddAsset("UI/B.prefab", Needing({"Config/Shared.txt"}));
  AddAsset("Config/Shared.txt", "shared");
  AddAsset("Font/Main.txt", "font");
  Install();
  Ref<Object> a = loader().LoadAsset("UI/A.prefab");
  Ref<Object> b = loader().LoadAsset("UI/B.prefab");
  for (auto path : {"UI/A.prefab", "UI/B.prefab", "UI/B.prefab"}) loader().AddAssetBundleRef(path);
  // Three references were added but this is 2: a dependency counts the bundles that hold it, so
  // the second one on B adds nothing here.
  EXPECT_EQ(Record("config/shared").refCount(), 2);

  // A was held once and is released twice, while B goes from 2 to 1. The surplus release must not
  // use up B's hold on the shared bundle.
  for (auto path : {"UI/A.prefab", "UI/A.prefab", "UI/B.prefab"}) loader().DelAssetBundleRef(path);
  loader().UnloadAssetBundle("UI/A.prefab", true);
  loader().UnloadUnusedAssetBundle();
  EXPECT_FALSE(a);
  EXPECT_TRUE(IsLoaded("ui/b") && IsLoaded("config/shared"));
  loader().DelAssetBundleRef("UI/A.prefab");
  EXPECT_TRUE(TakeError("DelAssetBundleRef Error! ui/a"));

  loader().DelAssetBundleRef("UI/B.prefab");
  // B's count is now 0, but a request in progress also protects a bundle and its dependencies from
  // the sweep.
  Ask("UI/B.prefab");
  Step();
  loader().UnloadUnusedAssetBundle();
  EXPECT_TRUE(IsLoaded("ui/b") && IsLoaded("config/shared"));
  Await(1);
  loader().UnloadUnusedAssetBundle();
  EXPECT_FALSE(IsLoaded("ui/b") || IsLoaded("config/shared"));
  // Its sole user is gone, yet a font bundle stays loaded.
  EXPECT_TRUE(IsLoaded("font/main"));
  // The sweep lets go of bundles and leaves objects made from them intact, whereas unloading A
  // with true destroyed its object.
  EXPECT_EQ(Show(b), "B(shared)");
}

// A package with English variants. The language is a suffix on the group folder and moves to the
// end of the bundle name, so Texture_English/Logo.txt becomes texture/logo_english. Sky has no
// variant, to show the fallback.
class LanguageTest : public LoaderTest {
 protected:
  LanguageTest() {
    source.Write("pack.json", R"({"languages": ["English"]})");
    AddAsset("UI/Title.prefab", Needing({"Atlas/Menu.prefab", "Texture/Logo.txt"}));
    AddAsset("Texture/Logo.txt", "base");
    AddAsset("Texture/Sky.txt", "sky");
    AddAsset("Texture_English/Logo.txt", "english");
    AddAsset("Atlas/Menu.prefab", Needing({}, kAtlas));
    AddAsset("Atlas_English/Menu.prefab", Needing({}, kAtlas));
    Install();
  }

  static void Speak(const std::string& language) {
    Preferences::SetString("GameLanguageName", language);
    // The loader takes up the preference here, so setting the preference alone would change
    // nothing for it.
    loader().UpdateLanguageName();
  }
};

TEST_F(LanguageTest, VariantsReplaceTexturesAndJoinAtlases) {
  Speak("English");
  // The English texture stands in for the base one, while an atlas keeps its base bundle and gains
  // the variant beside it.
  EXPECT_THAT(AssetManager::GetAllDependencies("ui/title"),
              ElementsAre("atlas/menu", "atlas/menu_english", "texture/logo_english"));
  EXPECT_THAT(AssetManager::GetAllDependencies("atlas/menu"), ElementsAre("atlas/menu_english"));
  EXPECT_EQ(LoadLater("UI/Title.prefab"), "Title(Menu)(english)");
  EXPECT_EQ(LoadNow("Texture/Logo.txt") + LoadNow("Texture/Sky.txt"), "englishsky");

  // Being held through the title does not save the variants: a switch of language unloads them
  // anyway.
  loader().AddAssetBundleRef("UI/Title.prefab");
  Speak("JianTi");
  EXPECT_FALSE(IsLoaded("texture/logo_english") || IsLoaded("atlas/menu_english"));
  EXPECT_EQ(LoadNow("Texture/Logo.txt"), "base");

  Speak("");
  EXPECT_TRUE(TakeError("not order language"));
  EXPECT_TRUE(AssetManager::IsJianTi());
}

TEST_F(LanguageTest, ASwitchInMidFlightLeavesNoLoadCountBehind) {
  Speak("English");
  Ask("Texture/Logo.txt");
  Ask("UI/Title.prefab");
  Step();
  Speak("JianTi");
  // The logo was on its way as the English variant, which the switch removes, so its request
  // fails. The title still completes, with an empty slot where the texture would be.
  EXPECT_THAT(Await(2), ElementsAre("error", "Title(Menu)(none)"));
  EXPECT_TRUE(TakeError("_createBundleRequestDic Has Removetexture/logo_english"));
  EXPECT_TRUE(TakeError("_createBundleDependenciesList Has Remove"));
  EXPECT_TRUE(TakeError("Texture/Logo.txt"));
  // Bundles that count as loading are spared by the sweep for unused ones, so a count left over
  // from the switch would keep them loaded.
  for (auto bundle : {"ui/title", "atlas/menu", "texture/logo", "texture/logo_english"}) {
    EXPECT_EQ(Record(bundle).LoadingCount(), 0) << bundle;
  }
}

// Notes the captions of the progress bar and ignores the rest.
struct Captions : LoadingDisplay {
  void ShowUpdateInfo(std::function<void()>, const std::string&) override {}
  void ShowUpdateSlider(std::function<void()>, int, const std::string& text) override {
    shown.push_back(text);
  }
  void ResetTipsObj() override {}

  std::vector<std::string> shown;
};

TEST_F(LoaderTest, ThePreloadFillsTheShaderTableForGood) {
  auto shader = [](int queue) {
    return "name Game/Glow\nqueue " + std::to_string(queue) + "\n#fragment\nvoid main() {}\n";
  };
  AddAsset("Shaders/A/Glow.shader", shader(1));
  // Both files declare Game/Glow. The first keeps the name and the second is reported; the queue
  // numbers 1 and 2 tell them apart below.
  AddAsset("Shaders/B/Glow.shader", shader(2));
  EXPECT_EQ(ShaderHelper::Find("Game/Glow"), nullptr);
  Captions captions;
  // Has to happen before Install, which runs the preload, and is undone before `captions` goes out
  // of scope.
  LoadingDisplay::Attach(&captions);
  Install();
  LoadingDisplay::Attach(nullptr);
  EXPECT_TRUE(TakeError("Same ShaderName：Game/Glow"));
  EXPECT_EQ(captions.shown.front(), LocalText(1) + "0%");
  EXPECT_EQ(captions.shown.back(), LocalText(1) + "100%");

  // Neither sweep, of bundles or of assets, may take the shaders, although nothing in the test
  // holds them.
  loader().UnloadUnusedAssetBundle();
  UnloadUnusedAssets();
  Step();
  EXPECT_TRUE(IsLoaded("common/allshader"));
  EXPECT_EQ(ShaderHelper::Find("Game/Glow")->definition().queue, 1);
}

TEST_F(LoaderTest, ASecondPreloadLeavesTheBundlesAsTheyAre) {
  AddAsset("Atlas/Icons.prefab", Needing({}, kAtlas));
  AddAsset("Font/Main.txt", "font");
  AddAsset("Config/Kept.txt", "kept");
  AddAsset("Config/Flying.txt", "flying");
  Install();
  // Held by a Ref alone, without a bundle reference, so a sweep during the second preload would
  // unload config/kept.
  Ref<Object> kept = loader().LoadAsset("Config/Kept.txt");
  for (auto path : {"Atlas/Icons.prefab", "Font/Main.txt"}) loader().LoadAsset(path);
  Ask("Config/Flying.txt");
  Step();

  bool ready = false;
  loader().LoadCommonAsset([&] { ready = true; });
  ASSERT_TRUE(StepUntil([&] { return ready; }));
  EXPECT_THAT(Await(1), ElementsAre("flying"));
  for (auto bundle : {"atlas/icons", "font/main", "config/kept", "config/flying"}) {
    EXPECT_TRUE(IsLoaded(bundle)) << bundle;
  }
  EXPECT_EQ(Record("atlas/icons").atlasList.size(), 1u);
  EXPECT_EQ(Show(kept), "kept");
}

TEST_F(LoaderTest, ThePreloadEndsWithoutItsShaders) {
  AddAsset("Glow.shader", "");
  MakePackage();
  ResConfig manifest = ResConfig::ReadFile(ReadFile(package / "resConfig.jz"));
  // Damaged after packing, so the manifest still promises the shaders. The preload has to log the
  // failure and finish, or the game would never start.
  ReplaceFile(manifest.GetResInfo("common/allshader")->loadPath(), "junk");
  StartLoader();
  EXPECT_TRUE(TakeError("not a content bundle"));
  EXPECT_TRUE(TakeError("Load AssetBundle fail: common/allshader"));
}

}  // namespace
}  // namespace skiff::AssetPipeline
