/*
 * Tests what scripts see of the loader: loads at once, loads answered through one global callback,
 * files read straight from the package, and scenes. The tests run Lua code against an installed
 * package, and the callback writes each answer into the same list that the loader's own tests use.
 * It also stores the newest asset in the script global `last`, which keeps that asset alive and
 * open to checks. Installing comes before the scripts, and Listen before any request whose answer
 * matters.
 */
#include "assets/loading/loader_test.h"
#include "assets/loading/scene_managers.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/content/unused_assets.h"
#include "engine/render/material.h"
#include "engine/scene/scenes.h"
#include "script/global_event_hanlder.h"

namespace skiff::AssetPipeline {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// A TGA file of two pixels by one.
const Bytes kPicture = "\0\0\2\0\0\0\0\0\0\0\0\0\2\0\1\0\x18\0rgbrgb"s;

class ResourceManagerTest : public LoaderTest {
 protected:
  // Answers are noted as "id path asset". The one to event 13 fails.
  void Listen() {
    SetGlobal("note",
              std::function<void(std::string)>([this](auto text) { answers.push_back(text); }));
    // Assets are noted by name, other values as they print, so a failed load reads "7
    // UI/Unknown.prefab nil". The assert comes first, so event 13 leaves neither a note nor a new
    // `last`.
    GlobalEventHanlder::Instance().luaGlobalCallback = Eval<Callback>(R"(function(id, path, asset)
      assert(id ~= 13, "an unlucky callback")
      last = asset
      note(id .. " " .. path .. " " .. tostring(type(asset) == "userdata" and asset.name or asset))
    end)");
  }
};

TEST_F(ResourceManagerTest, AnswersThroughTheGlobalCallback) {
  AddAsset("UI/Bag.prefab", "{}");
  Install();
  // No callback is set yet, so the failure shows up in the log alone.
  Run("ResourceManager.LoadAsync(1, 'UI/Early.prefab', 100)");
  Listen();
  Run(R"(
    ResourceManager.LoadAsync(7, "UI/Unknown.prefab", 100)
    note("returned")
    ResourceManager.LoadAsync(13, "UI/Bag.prefab", 100)
    ResourceManager.LoadAsync("no number", "UI/Bag.prefab", nil)
    ResourceManager.LoadAnimAsync(9, "UI_Other/Bag.prefab", 100)
  )");
  // The unknown path is answered before LoadAsync returns, hence ahead of "returned". An id that
  // is no number becomes 0, and UI_Other leads to the same bundle as UI while the path is reported
  // as written.
  EXPECT_THAT(Await(4), ElementsAre("7 UI/Unknown.prefab nil", "returned", "0 UI/Bag.prefab Bag",
                                    "9 UI_Other/Bag.prefab Bag"));
  EXPECT_TRUE(TakeError("LoadAssetAsync Error! UI/Early.prefab"));
  EXPECT_TRUE(TakeError("LoadAssetAsync Error! UI/Unknown.prefab"));
  EXPECT_TRUE(TakeError("an unlucky callback"));
  EXPECT_TRUE(IsKeptAsset(*Eval<Object*>("last")));

  // Unlike LoadAsync, this one refuses an id that is not a number.
  EXPECT_THAT(ErrorOf("ResourceManager.LoadAnimAsync('x', 'UI/Bag.prefab', 1)"),
              HasSubstr("number"));
  // A path that names no group is refused, and one of the built-in resources is told where it is.
  package.Write("resources/Built-inAssets/Mark.txt", "built in");
  // The flag tells whether the message must point to Utils.GetResourcesData, which it does for an
  // existing resource, named with or without extension. The first entry is spelled as a std::pair
  // because the type of the list is deduced from it.
  for (auto [call, hint] :
       {std::pair("ResourceManager.Load('Foo/x.png')", false),
        {"ResourceManager.Load('../x.png')", false},
        {"ResourceManager.Load('Built-inAssets/Mark.txt')", true},
        {"ResourceManager.LoadAnim('Built-inAssets/Mark')", true},
        {"ResourceManager.LoadAsync(2, 'Built-inAssets/Mark.txt', 100)", true}}) {
    std::string error = ErrorOf(call);
    EXPECT_THAT(error, HasSubstr("begins with no group")) << call;
    EXPECT_EQ(skiff::Contains(error, "Built-inAssets/Mark") &&
                  skiff::Contains(error, "Utils.GetResourcesData"),
              hint)
        << error;
  }
  // One into their folders means one of them; a folder that a group has keeps its refusal.
  package.Write("resources/Model_Old/Mark.txt", "built in");
  for (auto [call, refusal] :
       {std::pair("ResourceManager.Load('Built-inAssets/Nothing.txt')",
                  "Built-inAssets/Nothing.txt is not one of the package's built-in resources"),
        {"ResourceManager.LoadAsync(2, 'Built-inAssets/Sub/Nothing', 100)",
         "Built-inAssets/Sub/Nothing is not one of the package's built-in resources"},
        {"ResourceManager.Load('Model_Old/Hero.anim')",
         "the animation Model_Old/Hero.anim is in no Anim"}}) {
    EXPECT_THAT(ErrorOf(call), HasSubstr(refusal)) << call;
  }
  EXPECT_THAT(ErrorOf("ResourceManager.Load('UI/Bag.prefab', 1)"), HasSubstr("Load"));
  // The extension does not count here: just Bag.prefab was packed, but the question is whether the
  // bundle ui/bag is listed. A name without a folder leads to no bundle.
  Run("assert(ResourceManager.IsExist('UI/Bag.png') and not ResourceManager.IsExist('Bag'))");
}

// The loader names the bundle; the script is told of the path it wrote, unless the bundle is
// there and only failed to load, or there is no content yet.
TEST_F(ResourceManagerTest, ALoadThatFindsNoBundleNamesThePathAsTheScriptWroteIt) {
  // The loader exists but has no content, so the load gives null. StartLoader is spelled out in
  // steps further down to make room for this check.
  AssetManager::CreateInstance();
  EXPECT_EQ(Eval<Object*>("ResourceManager.Load('UI/Bag.prefab')"), nullptr);
  AddAsset("Config/Damaged.txt", "");
  MakePackage();
  AssetUpdate::CreateInstance();
  bool ready = false;
  AssetUpdate::Instance()->StartCheckOutGameRes(
      [&](bool) { loader().LoadCommonAsset([&] { ready = true; }); });
  ASSERT_TRUE(StepUntil([&] { return ready; }));
  ReplaceFile(Entry("config/damaged").loadPath(), "SKB1 junk");

  // Two messages are expected: the loader's, with the bundle name ui/helo, and one with the path
  // from the script, whose folder and capitals the bundle name has lost.
  EXPECT_EQ(Eval<Object*>("ResourceManager.Load('UI_Login/Helo.prefab')"), nullptr);
  EXPECT_TRUE(TakeError("LoadFail，<ui/helo> Info Missing"));
  EXPECT_TRUE(TakeError("No bundle holds UI_Login/Helo.prefab"));
  EXPECT_EQ(Eval<Object*>("ResourceManager.LoadAnim('Helo')"), nullptr);
  EXPECT_TRUE(TakeError("LoadFail，<> Info Missing"));
  EXPECT_TRUE(TakeError("No bundle holds Helo"));
  // The bundle is listed and merely unreadable, so no message may claim that no bundle holds the
  // path.
  EXPECT_EQ(Eval<Object*>("ResourceManager.Load('Config/Damaged.txt')"), nullptr);
  EXPECT_TRUE(TakeError("Cannot load the bundle"));
  EXPECT_TRUE(TakeError("Load <config/damaged> AssetBundle is null"));
}

TEST_F(ResourceManagerTest, ALoadAtOnceOnAPhoneWaitsForThePartsOnTheirWay) {
  AddAsset("UI/Home.prefab", Needing({"Texture/Harbour.tga"}));
  AddAsset("Texture/Harbour.tga", kPicture);
  source.Write("pack.json", R"({"scramble": {"key": 90, "offset": 11}})");
  MakePackage();
  Host::Current().platform = RuntimePlatform::Android;
  StartLoader();
  Listen();
  // The first step leaves the texture's load under way when the template is wanted at once. The
  // later ones let the queue finish, which must not disturb the template.
  Run(R"(
    ResourceManager.LoadAsync(1, "Texture/Harbour.tga", 100)
    step(1)
    home = ResourceManager.Load("UI/Home.prefab")
    step(20)
    again = ResourceManager.Load("UI/Home.prefab")
  )");
  EXPECT_THAT(answers, ElementsAre("1 Texture/Harbour.tga Harbour"));
  EXPECT_EQ(Show(Eval<Object*>("home")), "Home(Harbour)");
  // The same object, not an equal one: a second load must not create the template anew.
  EXPECT_EQ(Eval<Object*>("again"), Eval<Object*>("home"));
}

TEST_F(ResourceManagerTest, TheExtensionChoosesAmongAssetsOfOneName) {
  AddAsset("UI/Bag.prefab", "{}");
  AddAsset("UI/Bag.tga", kPicture);
  Install();
  Listen();
  // Template and picture share the bundle ui/bag. Just the picture has a width, 2 as in kPicture,
  // so a wrong choice would show.
  EXPECT_EQ(Eval<int>("ResourceManager.Load('UI/Bag.tga').width"), 2);
  Run("ResourceManager.LoadAsync(1, 'UI/Bag.tga', 100)");
  Await(1);
  EXPECT_EQ(Eval<int>("last.width"), 2);
}

TEST_F(ResourceManagerTest, ReadsPackageFilesAtOnce) {
  source.Write("package/Textures/notice.txt", "hello");
  source.Write("package/Textures/logo", kPicture);
  Install();
  Listen();
  // No frame is stepped: the callback has run by the time each call returns, so `last` can be
  // checked on the next line.
  Run(R"(
    ResourceManager.LoadStreamingAssetsText(1, "Textures/notice.txt")
    ResourceManager.LoadStreamingAssetsText(2, "Textures/missing")
    ResourceManager.LoadStreamingAssetsTexture(3, "Textures/logo")
    assert(last.width == 2)
    ResourceManager.LoadStreamingAssetsTexture(4, "Textures/missing")
    assert(last.width == 0)
    ResourceManager.LoadStreamingAssetsText(5, "../outside")
  )");
  EXPECT_EQ(answers.at(0), "1 Textures/notice.txt hello");
  // A missing text gives an empty string and a missing texture one of width 0, but a path that
  // leads out of the package gives nil and an error.
  EXPECT_EQ(answers.at(1), "2 Textures/missing ");
  EXPECT_EQ(answers.at(4), "5 ../outside nil");
  EXPECT_TRUE(TakeError("LoadStreamingAssetsText Error! ../outside"));
}

TEST_F(ResourceManagerTest, APackageTextureGoesWithTheUnusedAssetsOnceItsScriptLetsGo) {
  source.Write("package/Textures/logo", kPicture);
  Install();
  Listen();
  Run("ResourceManager.LoadStreamingAssetsTexture(1, 'Textures/logo')");
  // A Ref only watches: it turns false once the object is gone and does not keep it.
  Ref<Object> texture = Eval<Object*>("last");
  Run("ResourceManager.UnloadUnusedAssets() step(1)");
  EXPECT_TRUE(texture);
  // Clearing the global is not enough, since Lua's handle holds the texture until it is collected.
  Run("last = nil collectgarbage() ResourceManager.UnloadUnusedAssets() step(1)");
  EXPECT_FALSE(texture);
}

TEST_F(ResourceManagerTest, UnusedAssetsGoUnlessAScriptOrItsMaterialHoldsThem) {
  for (auto name : {"Held", "Dropped", "OnMaterial"})
    AddAsset("Texture/"s + name + ".tga", kPicture);
  Install();
  Ref<Object> dropped = loader().LoadAsset("Texture/Dropped.tga");
  auto& material = Create<Material>();
  // The script holds the material and the material holds this texture, so it must survive by that
  // chain alone.
  material.SetTexture("_Terrain",
                      static_cast<Texture*>(loader().LoadAsset("Texture/OnMaterial.tga")));
  SetGlobal("material", material);
  Run(R"(
    local held = ResourceManager.Load("Texture/Held.tga")
    ResourceManager.UnloadUnusedAssets()
    step(1)
    assert(held.width == 2)
  )");
  EXPECT_FALSE(dropped);
  EXPECT_NE(material.GetTexture("_Terrain"), nullptr);
}

class SceneManagersTest : public ResourceManagerTest {
 protected:
  // City stands alone, Cave has a child that needs another bundle, and Broken is a list where a
  // scene has to be an object.
  SceneManagersTest() {
    AddAsset("Scene/City/Scene/City.scene", R"({"children": [{"name": "Gate"}]})");
    AddAsset("Scene/Cave/Scene/Cave.scene",
             "{\"children\": [" + Needing({"Config/Ore.txt"}) + "]}");
    AddAsset("Scene/Broken/Scene/Broken.scene", "[]");
    AddAsset("Config/Ore.txt", "gold");
    Install();
    Listen();
    // The manager must outlive a change of scene, which destroys ordinary objects such as
    // "Earlier" below.
    SetGlobal("scenes", NewKeptComponent<SceneManagers>("Scenes"));
    Run("scenes:SetCallBack(note)");
  }
};

TEST_F(SceneManagersTest, LoadsScenesFromTheirBundles) {
  Ref<SceneObject> earlier = &SceneObject::New("Earlier");
  // With false the scene replaces what was there. Its bundle is let go afterwards.
  Run("scenes:LoadScene('City', false)");
  EXPECT_THAT(Await(1), ElementsAre("complete"));
  EXPECT_TRUE(!earlier && SceneObject::Find("Gate"));
  EXPECT_EQ(AssetBundle::Holding("City"), nullptr);

  // Loading the scene's asset first brings its dependencies, and keeps its bundle.
  Run("ResourceManager.LoadAsync(1, 'Scene/Cave/Scene/Cave.scene', 100)");
  Await(1);
  Run("scenes:LoadScene('Cave', true)");
  Await(1);
  EXPECT_EQ(Scenes::Active(), "Cave");
  EXPECT_EQ(Show(FindComponents<Needs>().at(0)->assets.at(0)), "gold");
  EXPECT_TRUE(IsLoaded("scene/cave"));

  // City is still loaded because Cave was added with true. It is made active first, as the next
  // call unloads the scenes that are not active.
  Run(R"(
    assert(scenes:SetActiveScene("City") and not scenes:SetActiveScene("Nowhere"))
    scenes:UnLoadAllUnActiveSceneAsync()
    step(1)
    assert(scenes:IsLoadScene("City") and not scenes:IsLoadScene("Cave"))
    scenes:OnDestroy()
    assert(scenes.callBack == nil)
  )");
}

TEST_F(SceneManagersTest, CanReportCompletionAfterAPhysicsStep) {
  SceneManagers& scenes = *FindComponents<SceneManagers>().at(0);
  scenes.StartRoutine(scenes.CompleteAfterPhysicsStep());
  // Frames in which no time passes bring no physics step, so completion must not be reported yet.
  Step(3, 0);
  EXPECT_THAT(answers, ElementsAre());
  StepFor(0.1);
  EXPECT_THAT(answers, ElementsAre("complete"));
}

TEST_F(SceneManagersTest, AFailedLoadIsReportedAsOne) {
  // No such bundle, a bundle whose scene is malformed, and a path without a group.
  // Scene/Broken.scene finds the bundle of the longer path packed above, since inner folders are
  // dropped. Each must end in "error" without "finished".
  for (std::string path : {"Scene/Nowhere.scene", "Scene/Broken.scene", "no folder"}) {
    loader().LoadLevelAsync(
        "Broken", path, false, [&] { answers.push_back("finished"); }, nullptr,
        [&] { answers.push_back("error"); });
    EXPECT_THAT(Await(1), ElementsAre("error")) << path;
  }
  EXPECT_TRUE(TakeError("Load <scene/nowhere> AssetBundle is null"));
  EXPECT_TRUE(TakeError("LoadFial，bundleName<no folder> Missing"));
  EXPECT_TRUE(TakeError("Broken"));
}

}  // namespace
}  // namespace skiff::AssetPipeline
