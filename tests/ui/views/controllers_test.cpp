/*
 * Checks the life of views, view controllers and pooled rows, above all the order in which they
 * are torn down. The helper types report their callbacks through Tell into one shared string, and
 * Told returns and clears it, so a single comparison covers both what ran and in which order. The
 * tests share one small screen and one row prefab, and take the expected errors out of the log one
 * by one.
 */
#include "assets/content_test.h"
#include "engine/content/object_template.h"
#include "toolkit/panels/ui_panel.h"
#include "toolkit/widgets/ui_widget.h"
#include "ui/views/container_controller.h"
#include "ui/views/mono_view_controller.h"
#include "ui/views/monoless_view_controller.h"

namespace skiff {
namespace {

constexpr char kRow[] = "UI/Row.prefab";

struct Story : std::string {};
void Tell(const std::string& what) { Slot<Story>() += what + " "; }
std::string Told() { return std::exchange(Slot<Story>(), {}); }

struct Mortal : Component {
  void OnDestroy() override { Tell("destroy:" + name()); }
};

struct ShopView : BaseView {
  void InitElementBinding() override {
    Bind(Title_UIWidget, "Top/Title");
    // The screen has no such child, so this reference stays empty.
    Bind(Gone_Transform, "Top/Gone");
  }
  void OnDispose() override { Tell("view"); }

  Ref<UIWidget> Title_UIWidget;
  Ref<Transform> Gone_Transform;
};

struct Shop : MonoViewController<ShopView> {
  void InitView() override { Tell("init"); }
  void RegisterEvent() override { Tell("events"); }
  void OnDispose() override { Tell("shop"); }
};

struct Tab : MonolessViewController<BaseView, Ref<Shop>> {
  void OnDispose() override {
    Tell("dispose:" + gameObject->name());
    // The shop is disposing its tabs when this runs, so this calls Dispose on it a second time
    // from within the first.
    if (master) master->Dispose();
  }
};

class ControllersTest : public ContentTest {
 protected:
  ControllersTest() {
    AddAsset(kRow, R"({"name": "Row", "components": [{"type": "UIPanel", "depth": 3}]})");
    Install();
  }

  SceneObject& Child(const std::string& name) {
    return SceneObject::New(name, &screen.transform());
  }

  SceneObject& screen = Instantiate(ParseTemplate(R"({"layer": 5,
    "components": [{"type": "UIPanel", "depth": 40}],
    "children": [{"name": "Top", "children": [
      {"name": "Title", "components": [{"type": "UIWidget"}]}]}]})"));
};

TEST_F(ControllersTest, AViewBindsWhatIsThereAndCountsAsNoneOnceItsObjectIsGone) {
  ShopView view, twin;
  view.Setup(screen.transform());
  twin.Setup(screen.transform());
  EXPECT_EQ(view.Title_UIWidget->name(), "Title");
  EXPECT_FALSE(view.Gone_Transform);
  // Two: the panel on the screen itself and the widget on Title.
  EXPECT_EQ(BaseViewExt::GetComponentsInChildren<UIRect>(&view, Inactive::Skip).size(), 2u);
  // Views on the same object are still different views.
  EXPECT_TRUE(view != nullptr && view != twin);

  DestroyNow(&screen);
  // Both views count as null now, and so they also equal each other.
  EXPECT_TRUE(view == nullptr && view == twin);
  EXPECT_TRUE(BaseViewExt::GetComponentsInChildren<UIRect>(&view, Inactive::Skip).empty());
  EXPECT_TRUE(TakeError("GetComponentsInChildren failed for null == pBaseView.gameObject !"));
  EXPECT_FALSE(BaseViewExt::GetComponent<UIPanel>(nullptr));
  EXPECT_TRUE(TakeError("GetComponent failed for null == pBaseView !"));
}

TEST_F(ControllersTest, AScreenIsBuiltOnceAndTakesWhatItMadeAlongLastFirst) {
  Ref<Shop> shop = &SceneObjectExt::GetMissingComponent<Shop>(screen);
  SceneObjectExt::GetMissingComponent<Shop>(screen);
  // The second request finds the component that is there, so it is set up once.
  EXPECT_EQ(Told(), "init events ");

  auto mark = [](SceneObject* spawned, const char* name) {
    spawned->AddComponent<Mortal>().SetName(name);
  };
  // No shop is passed, so `master` stays empty. The tab still belongs to the shop, which it finds
  // among its parents.
  NewController<Tab>(Child("a"));
  // This one disposes the screen in turn.
  mark(NewController<Tab>(Child("b"), shop)->AddCachedChild(&screen, kRow), "b1");
  for (const char* name : {"1", "2", "3"}) mark(shop->AddCachedChild(&screen, kRow), name);

  shop->Dispose();
  EXPECT_FALSE(shop);
  // Destroyed objects report during the step, so the log is read after it.
  Step();
  // The shop speaks once although tab b disposes it again. Tabs go from last to first, then the
  // view, then the spawned rows: first b's own, then the shop's from 3 down to 1.
  EXPECT_EQ(Told(), "shop dispose:b dispose:a view destroy:b1 destroy:3 destroy:2 destroy:1 ");
  // Disposing removes the controller but not the object it sits on.
  EXPECT_TRUE(screen.alive());

  // The cached template has to outlive the rows made from it.
  SceneObject* original = AutoCacherHelper::LoadTemplate(kRow);
  ASSERT_TRUE(original);
  EXPECT_TRUE(original->name() == "Row" && !original->transform().parent());
}

TEST_F(ControllersTest, ChildrenArePlacedAboveTheirPanelAndFailuresGiveNothing) {
  Mortal* child = MonoAutoCacher::AddChild<Mortal>(Child("Holder"), kRow);
  ASSERT_TRUE(child);
  // The prefab's own depth of 3 gives way to one more than the screen's 40. The layer is the
  // screen's too.
  EXPECT_EQ(child->object().GetComponent<UIPanel>()->depth(), 41);
  EXPECT_EQ(child->object().layer(), 5);
  DestroyNow(child);

  UICacheList list;
  EXPECT_FALSE(AutoCacherHelper::LoadUI("", list));
  EXPECT_TRUE(TakeError("SpawnUIGo failed , pPrefabName is null !"));
  EXPECT_FALSE(AutoCacherHelper::AddCachedChild(&screen, "", list));
  EXPECT_TRUE(TakeError("AddChild failed , pPrefabName is IsNullOrEmpty !"));
  EXPECT_FALSE(AutoCacherHelper::SpawnUI("UI/Gone.prefab", list));
  EXPECT_TRUE(TakeError("Info Missing"));
  EXPECT_TRUE(TakeError("No bundle holds UI/Gone.prefab"));
  // None of the failed calls may leave an entry behind.
  EXPECT_TRUE(list.empty());

  // With no shop on the screen, a controller still gets its view and the lack of a parent is just
  // logged.
  EXPECT_TRUE(NewController<Tab>(screen)->View());
  EXPECT_TRUE(Logged("can not find MonoViewController in parent"));
}

TEST_F(ControllersTest, AContainerReusesItsItemsAndHidesTheRest) {
  ContainerController<MonoController> rows;
  rows.Setup();
  // One round of filling: adding happens between StartAdding and EndAdding, and the result shows
  // each pooled row as + when active or - when hidden.
  auto fill = [&](int count) {
    rows.StartAdding();
    for (int i = 0; i < count; ++i) EXPECT_TRUE(rows.AddItemByPool(i, kRow, &screen));
    rows.EndAdding();
    std::string shown;
    for (MonoController* row : rows.ItemList()) shown += row->active() ? '+' : '-';
    return shown;
  };
  EXPECT_EQ(fill(3), "+++");
  // The third row is hidden, not destroyed, and the current item is the last one added.
  EXPECT_EQ(fill(2), "++-");
  EXPECT_EQ(rows.CurrentItem(), rows.ItemList()[1].get());

  // An empty item and an index that is already filled are refused, and the count of used rows
  // stays at 2.
  EXPECT_FALSE(rows.AddItem(3, nullptr));
  EXPECT_FALSE(rows.AddItem(-1, nullptr));
  EXPECT_FALSE(rows.AddItem(0, rows.CurrentItem()));
  EXPECT_EQ(rows.UseCount(), 2);
  // Shows the three pooled rows again and makes just one more.
  EXPECT_EQ(fill(4), "++++");

  ContainerController<MonoController>::StaticDespawn(rows);
  Step();
  // Only "Top" from the template is left.
  EXPECT_EQ(screen.transform().children().size(), 1u);
  EXPECT_FALSE(rows.CurrentItem());
}

}  // namespace
}  // namespace skiff
