/*
 * Checks the components that keep an interface element over a target in the world, or a world
 * object at an offset from it. Tests move the target, run an update pass, and compare the
 * element's position and whether it is shown. A world camera and a target are shared by the tests,
 * beside the fixture's interface camera. Hud elements are updated through a static pass, and
 * screen followers through UpdateManager.
 */
#include "ui/hud/hud.h"

#include "toolkit/ui_fixture.h"
#include "ui/hud/screen_follow_target.h"

namespace skiff {
namespace {

// The world is seen from z = -10, and a unit of it is 10 pixels.
class HudTest : public UITest {
 protected:
  HudTest() {
    world.orthographic = true;
    // The orthographic size is half the visible height: 72 units for 720 pixels. Half the width is
    // then 64 units.
    world.orthographic_size = 36;
    world.culling_mask = 1;
    world.transform().SetPosition({0, 0, -10});
  }

  Hud& AddHud() {
    Hud& hud = Add<Hud>("Hud");
    hud.target = &target;
    hud.gameCamera = &world;
    hud.uiCamera = camera;
    return hud;
  }

  Camera& world = SceneObject::New("World").AddComponent<Camera>();
  Transform& target = SceneObject::New("Target").transform();
};

TEST_F(HudTest, FollowsItsTargetAndHidesWhileThatIsOutOfView) {
  Hud& hud = AddHud();
  hud.targetPosOffest = {0, 2, 0};
  Step();
  EXPECT_THAT(hud.transform().local_position(), IsAt(0, 20));

  // The left edge at -64 still counts as visible. The offset of 2 lifts 34.1 to 36.1, just past
  // the top, and z = -11 lies behind the camera. Depth does not scale the last place: x is 10 * 10
  // and y is (-7 + 2) * 10.
  std::pair<Vector3, bool> cases[] = {{{-64.1f, 0, 0}, false},
                                      {{-64, 0, 0}, true},
                                      {{0, 34.1f, 0}, false},
                                      {{0, 0, -11}, false},
                                      {{10, -7, 30}, true}};
  for (auto [place, shown] : cases) {
    target.SetPosition(place);
    // The pass must also reach elements that it has hidden, or none could come back into view.
    Hud::CallUpdateAll();
    EXPECT_EQ(hud.object().active(), shown) << place.x << ", " << place.y << ", " << place.z;
  }
  EXPECT_THAT(hud.transform().local_position(), IsAt(100, -50));
  EXPECT_EQ(hud.transform().position().z, 0);

  target.SetPosition({0, -2, 0});
  // The world now fills the right half of the screen, whose centre is 320 right of the middle.
  world.rect = {0.5f, 0, 0.5f, 1};
  Hud::CallUpdateAll();
  EXPECT_THAT(hud.transform().local_position(), IsAt(320, 0));

  // Without a target the element stays as it was.
  DestroyNow(&target.object());
  Hud::CallUpdateAll();
  EXPECT_TRUE(hud.object().active());
}

TEST_F(HudTest, AnElementMayDestroyOthersDuringThePass) {
  struct Wrecker : Component {
    // Runs in the middle of the pass, when the first element is hidden, and removes the second
    // one. The pass must still get to the last.
    void OnDisable() override { DestroyNow(victim); }
    Ref<SceneObject> victim;
  };
  Hud& first = AddHud();
  first.object().AddComponent<Wrecker>().victim = &AddHud().object();
  Hud& last = AddHud();
  Step();
  target.SetPosition({100, 0, 0});
  Hud::CallUpdateAll();
  EXPECT_FALSE(last.object().active());
}

TEST_F(HudTest, ScriptsDriveItsSteps) {
  SetGlobal("hud", AddHud());
  SetGlobal("target", target);
  // Rounding in x() keeps float error out of the comparisons. With automatic updates off,
  // CheckShow moves nothing until Awake has been called by hand, and OnDestroy clears the
  // references.
  Run(R"(
    local function x() return math.floor(hud.transform.localPosition.x + 0.5) end
    hud:Start()
    target.position = {1, 0, 0}
    Hud.CallUpdateAll()
    assert(x() == 10)

    hud.isAutoUpdate = false
    target.position = {2, 0, 0}
    hud:CheckShow()
    assert(x() == 10)
    hud:Awake()
    hud:CheckShow()
    assert(x() == 20)

    hud:OnDestroy()
    assert(hud.target == nil and hud.gameCamera == nil and hud.uiCamera == nil)
  )");
}

TEST_F(HudTest, AScreenFollowerShowsItsChildrenAndReports) {
  struct Follower : ScreenFollowTarget {
    void OnUpdate(bool visible) override { reported = visible; }
    std::optional<bool> reported;
  };
  Follower& follower = Add<Follower>("Follower");
  SceneObject& child = UITools::AddChild(follower.object());
  follower.target = &target;
  // The children are still hidden after the first frame, even though the target is in view.
  Step();
  EXPECT_FALSE(child.active());

  auto shows_at = [&](Vector3 place) {
    target.SetPosition(place);
    UpdateManager::CallLateUpdate();
    EXPECT_EQ(follower.reported, child.active());
    return child.active();
  };
  // With an orthographic camera a place behind it still counts as visible. Unlike a Hud, this
  // component treats the very edge at -64 as out of view.
  EXPECT_TRUE(shows_at({3, 4, -20}));
  EXPECT_THAT(follower.transform().local_position(), IsAt(30, 40));
  EXPECT_EQ(follower.transform().local_position().z, 0);
  EXPECT_FALSE(shows_at({-64, 0, 0}));
  // This keeps the children shown outside the edges, but not behind a perspective camera; that
  // takes AlwaysVisible.
  follower.disableIfInvisible = false;
  EXPECT_TRUE(shows_at({-100, 0, 0}));
  world.orthographic = false;
  EXPECT_FALSE(shows_at({0, 0, -20}));

  follower.AlwaysVisible = true;
  EXPECT_TRUE(shows_at({0, 0, -20}));
  // Disabling must also take the follower off the update list.
  follower.SetEnabled(false);
  EXPECT_FALSE(follower.registered());
}

TEST_F(HudTest, AScreenFollowerWithoutATargetDisablesItself) {
  auto& follower = Add<ScreenFollowTarget>("Follower");
  Step();
  EXPECT_TRUE(TakeError("Expected to have 'target' set to a valid transform"));
  EXPECT_FALSE(follower.enabled());
}

TEST_F(HudTest, AWorldFollowerKeepsTheOffsetThatItWasSetUpWith) {
  SetGlobal("target", target);
  // The follower starts at 5 and the target at 1, so keeping the offset gives 10 + 4 = 14. A
  // vector replaces that offset, 10 + 2 = 12, and false or no argument means none.
  Run(R"(
    local follower = SceneObject.New("Follower"):AddComponent(UIFollowTarget)
    local function x_after(...)
      follower.transform.position, target.position = {5, 0, 0}, {1, 0, 0}
      follower:Setup(target, ...)
      target.position = {10, 0, 0}
      step(1)
      return follower.transform.position.x
    end
    assert(x_after(true) == 14 and x_after() == 10)
    assert(x_after(Vector3(2, 0, 0)) == 12 and x_after(false) == 10)
  )");
}

}  // namespace
}  // namespace skiff
