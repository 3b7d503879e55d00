/*
 * Covers the layer manager's root and mode event, the rule for a module's type, and the pool that
 * keeps closed modules for a while. Most pool tests close modules through one helper and then ask
 * whether the returned Ref still points to a live object, so destruction by time, by a full pool
 * or by disposal can be told apart from keeping.
 */
#include "assets/content_test.h"
#include "engine/content/object_template.h"
#include "engine/game_time.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/ui_module_definition.h"
#include "ui/layers/ui_module_pool.h"

namespace skiff {
namespace {

using UIModulePoolDefinition::ModulePoolType::NeverDestroy;

class LayersTest : public ContentTest {
 protected:
  static UIModulePool& pool() { return UIModulePool::Instance(); }

  Ref<SceneObject> Close(const std::string& name, std::optional<int> keep) {
    // Without a value the keep time is left unset. The step afterwards lets a refused module be
    // destroyed before the Ref is read.
    if (keep) UIModulePoolDefinition::KeepTimes()[name] = *keep;
    Ref<SceneObject> module = &SceneObject::New(name);
    pool().CloseModule(name, *module);
    Step();
    return module;
  }
};

TEST_F(LayersTest, TheManagerBindsTheRootAndRaisesModeChanges) {
  EXPECT_FALSE(LayerManager::Root().UITipsRoot);
  Instantiate(ParseTemplate(R"({"components": [{"type": "LayerManager"}],
    "children": [{"name": "UIRoot", "children": [{"name": "UITipsRoot"}]}]})"));
  // UIModuleRoot is the template's object named UIRoot.
  EXPECT_EQ(LayerManager::Root().UITipsRoot->transform().parent(),
            &LayerManager::Root().UIModuleRoot->transform());

  std::vector<UIMode> heard;
  LayerManager& layers = *LayerManager::Instance();
  layers.OnChangeUIMode.Listen([&](UIMode mode) { heard.push_back(mode); });
  // The first switch is a change, the second repeats the mode and is silent, and the third is
  // forced: two events.
  for (bool force : {false, false, true}) layers.SwitchLayerMode(UIMode::GAME, force);
  EXPECT_EQ(heard, std::vector(2, UIMode::GAME));
}

TEST_F(LayersTest, AModulesTypeComesFromTheTableOrElseItsLayer) {
  using namespace UIModuleDefinition;
  // Both edges of the main range: 550501 to 550539 are main, their outer neighbours are not.
  for (auto [layer, type] : {std::pair(550500, ModuleType::SubModule),
                             {550501, ModuleType::MainModule},
                             {550539, ModuleType::MainModule},
                             {550540, ModuleType::SubModule}}) {
    EXPECT_EQ(GetUIModuleType("Bag", UILayerType(layer)), type) << layer;
  }
  EXPECT_FALSE(IsMainModule("Bag"));
  // From here the table's entry decides, whatever layer is given.
  ModuleTypes()["Bag"] = ModuleType::MainModule;
  EXPECT_EQ(GetUIModuleType("Bag", UILayerType::Dialogue), ModuleType::MainModule);
  EXPECT_TRUE(IsMainModule("Bag"));
}

TEST_F(LayersTest, ModulesAreKeptForTheirTimeOnTheUnscaledClock) {
  // With game time stopped, a countdown on the scaled clock would never end.
  Time::SetScale(0);
  EXPECT_FALSE(Close("Unlisted", {}));
  Ref<SceneObject> brief = Close("Brief", 2), lasting = Close("Lasting", NeverDestroy);
  EXPECT_FALSE(brief->active());
  EXPECT_EQ(brief->Path(), "_UIModulePool/Brief");

  // The name is already pooled, so the newcomer is destroyed. Closing the pooled object itself
  // again only logs an error, and it lives on.
  EXPECT_FALSE(Close("Brief", 2));
  pool().CloseModule("Brief", *brief);
  EXPECT_TRUE(TakeError("DestroyModule: Brief"));
  // 1.5 seconds are within Brief's 2, and 1 more is past them.
  StepFor(1.5);
  EXPECT_TRUE(brief);
  StepFor(1);
  EXPECT_FALSE(brief);
  EXPECT_FALSE(pool().OpenModule("Brief"));

  // Shared is listed before it is closed and is not kept; Lasting was pooled before the listing
  // and can still be opened.
  UIModulePoolDefinition::SharePrefabDict() = {"Shared", "Lasting"};
  Close("Shared", 30);
  EXPECT_FALSE(pool().OpenModule("Shared"));
  EXPECT_EQ(pool().OpenModule("Lasting"), lasting.get());
  EXPECT_TRUE(lasting->active());
  EXPECT_FALSE(pool().HasModuleInPool("Lasting"));
}

TEST_F(LayersTest, AFullPoolGivesUpWhicheverHasLeastTimeLeft) {
  std::vector<Ref<SceneObject>> kept;
  // Each close takes a step, so "e" has the least time left. The names run backwards so that
  // picking the first by name would be wrong.
  for (const char* name : {"e", "d", "c", "b", "a"}) kept.push_back(Close(name, 30));
  // With 10 against almost 30, Short itself has the least left and goes. Equal outlasts "e" and
  // takes its place.
  EXPECT_FALSE(Close("Short", 10));
  EXPECT_TRUE(Close("Equal", 30));
  EXPECT_TRUE(!kept[0] && kept[1] && kept[4]);
  // A pooled module destroyed from outside must free its slot, so Short now fits.
  DestroyNow(kept[4]);
  EXPECT_TRUE(Close("Short", 10));

  // A pool that is made in the frame in which the last one went still counts down.
  pool().Dispose();
  Ref<SceneObject> next = Close("Next", 1);
  EXPECT_TRUE(next && !kept[1]);
  StepFor(1.1);
  EXPECT_FALSE(next);
}

TEST_F(LayersTest, EachCreatedModuleIsANewCopy) {
  AddAsset("UI/Bag.prefab", "{}");
  Install();
  // Bag has no keep time, so this copy is destroyed, and the second call must not hand it out
  // again.
  pool().CloseModule("UI/Bag.prefab", *UIModulePool::CreateModule("UI/Bag.prefab"));
  Step();
  SceneObject* again = UIModulePool::CreateModule("UI/Bag.prefab");
  EXPECT_TRUE(again && again->active());
}

}  // namespace
}  // namespace skiff
