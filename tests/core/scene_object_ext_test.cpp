/*
 * Checks the helpers that add, find, move and remove scene objects and their components. Each test
 * starts from the chain a, b, c, where each object is the parent of the next, and extends it as
 * needed. Removed objects and components are checked after a Step, which lets their destruction
 * finish.
 */
#include "core/scene/scene_object_ext.h"

#include "engine/reflect/class_info.h"
#include "support/engine_test.h"
#include "toolkit/panels/ui_panel.h"

namespace skiff {
namespace {

using namespace SceneObjectExt;

class SceneHelpers : public EngineTest {
 protected:
  static SceneObject& Child(SceneObject& parent, std::string name) {
    return SceneObject::New(std::move(name), &parent.transform());
  }
  static UIPanel& Panel(SceneObject& object, int depth) {
    UIPanel& panel = object.AddComponent<UIPanel>();
    panel.SetDepth(depth);
    return panel;
  }

  SceneObject& a = SceneObject::New("a");
  // Members are built in the order of their declaration, so each parent has to stand above its
  // child.
  SceneObject& b = Child(a, "b");
  SceneObject& c = Child(b, "c");
};

struct Controller : Component, BindableComponent {
  void BindComponent() override { ++bound; }
  int bound = 0;
};

TEST_F(SceneHelpers, BindsAComponentEachTimeItIsAskedForAndRemovesIt) {
  GetMissingComponent<Controller>(b);
  // The first call adds the component and binds it, and this one finds it and binds it again,
  // hence 2.
  EXPECT_EQ(GetMissingComponent<Controller>(b).bound, 2);
  EXPECT_EQ(FindScript<Controller>(&a, "b"), b.GetComponent<Controller>());

  b.AddComponent<Controller>();
  b.AddComponent<Controller>();
  // Takes away one of three controllers, leaving two.
  RemoveComponent<Controller>(b.transform());
  Step();
  EXPECT_EQ(b.GetComponents<Controller>().size(), 2u);
  RemoveAllComponent<Controller>(b);
  Step();
  EXPECT_EQ(b.GetComponent<Controller>(), nullptr);
}

TEST_F(SceneHelpers, FindsChildrenAndPaths) {
  SceneObject& d = Child(c, "d");
  EXPECT_EQ(GetChildTransform(a.transform(), "c/d"), &d.transform());
  EXPECT_EQ(GetChildTransform(a.transform(), "e"), nullptr);
  EXPECT_EQ(FindCom(&a, "b/c"), &c);
  EXPECT_EQ(FindCom(nullptr, "b"), nullptr);
  EXPECT_TRUE(Logged("the gameobject is null"));

  EXPECT_EQ(GetHierarchyWithRoot(&c.transform(), &a.transform()), "b/c");
  EXPECT_EQ(GetHierarchyWithRoot(&a.transform(), &a.transform()), "");
  // d lies below c and is no ancestor of it, so the path runs from the very top and includes "a".
  EXPECT_EQ(GetHierarchyWithRoot(&c.transform(), &d.transform()), "a/b/c");

  Panel(c, 0);
  // The panel sits on c, a grandchild of a but a child of b, so the search does not go deeper than
  // children. The panel is found by its base class UIRect.
  EXPECT_TRUE(GetComponentsEasy(a, ClassInfo::Of<UIRect>()).empty());
  EXPECT_EQ(GetComponentsEasy(b, ClassInfo::Of<UIRect>()).size(), 1u);

  SceneObject* deep = &a;
  // 31 levels below a the root is still found; one level more gives null.
  for (int level = 0; level < 31; ++level) deep = &Child(*deep, "deep");
  EXPECT_EQ(GetTransformRoot(deep->transform()), &a.transform());
  EXPECT_EQ(GetTransformRoot(Child(*deep, "too deep").transform()), nullptr);
}

TEST_F(SceneHelpers, APooledChildTakesThePlaceAndLayerOfItsParent) {
  SceneObject& parent = SceneObject::New("parent");
  parent.SetLayer(5);
  // Scale and rotation of the parent must not leak into the local values of the child, which are
  // expected at 1 and 0.
  parent.transform().SetLocalScale(Vector3(0.01f));
  parent.transform().SetLocalEulerAngles({0, 0, 45});
  EXPECT_EQ(AddPoolChild(nullptr, &b), nullptr);
  EXPECT_TRUE(Logged("AddCachedChild Failed"));

  SceneObject* copy = AddChild(parent, &b, 1, 2, 3);
  for (SceneObject* child : {copy, AddPoolChild(&parent, &b, 1, 2, 3)}) {
    EXPECT_EQ(child->transform().local_position(), Vector3(1, 2, 3));
    EXPECT_EQ(child->transform().local_euler_angles(), Vector3(0));
    EXPECT_EQ(child->transform().local_scale(), Vector3(1));
    // The layer has to reach the grandchild, not just the child itself.
    EXPECT_EQ(FindCom(child, "c")->layer(), 5);
  }

  ReparentTransform(&parent.transform(), &a.transform(), 1);
  EXPECT_EQ(a.transform().sibling_index(), 1);
  // c hangs below the parent through b, so it shows that removal destroys whole subtrees and not
  // just the direct children.
  Ref<SceneObject> last = &c;
  RemoveChildren(&parent);
  EXPECT_TRUE(parent.transform().children().empty());
  Step();
  EXPECT_FALSE(last);
}

TEST_F(SceneHelpers, RebasesPanelDepths) {
  Panel(a, 8);
  UIPanel* panels[] = {&Panel(b, 7), &Panel(c, 5), &Panel(Child(c, "d"), 12)};
  // An inactive panel has to be shifted along with the others.
  panels[2]->object().SetActive(false);
  auto depths = [&] {
    return std::vector{panels[0]->depth(), panels[1]->depth(), panels[2]->depth()};
  };
  // The lowest depth, 5, becomes 20 and the others keep their distance: 7, 5, 12 turn into 22, 20,
  // 27.
  ResetPanelsDepth(&b, 20);
  EXPECT_THAT(depths(), testing::ElementsAre(22, 20, 27));

  SceneObject& holder = Child(a, "holder");
  // The holder's nearest panel above is that of a with 8, so the lowest depth becomes 9.
  ResetPanelsDepth(&b, &holder);
  EXPECT_THAT(depths(), testing::ElementsAre(11, 9, 16));
  EXPECT_EQ(ParentPanelDepth(&b), 8);
  // The search upwards ends at "UICamera", so the panel of a is not reached.
  EXPECT_EQ(ParentPanelDepth(&Child(Child(a, "UICamera"), "view")), 0);
}

}  // namespace
}  // namespace skiff
