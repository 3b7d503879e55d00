/*
 * Boots small Lua scripts and steps the engine frame by frame to check UI behaviour. The first
 * test pins the order of work within a frame. The overlay tests show and stop named waiting
 * requests, then look for the overlay's objects, click point and pixels.
 */
#include "net/gateway/socket_manager.h"
#include "startup/boot_fixture.h"
#include "support/drawing.h"
#include "ui/tips/request_loading_tip.h"

namespace skiff {
namespace {

using HostUITest = BootFixture;

TEST_F(HostUITest, HotKeysComeBeforeUpdateAndHudElementsAfterLateUpdate) {
  ASSERT_TRUE(BootScript(R"lua(
    local camera = SceneObject.Find("GameRoot/UIRoot/UICamera")
    local target, hud = SceneObject("Target").transform, SceneObject("Name"):AddComponent(Hud)
    hud.target, hud.gameCamera, hud.uiCamera = target, camera, camera

    local pressed, updated
    HotkeyHandler.Instance:AddHotKey(KeyCode.H)
    HotkeyHandler.Instance:SetKeyDownCallback(function() pressed = true end)
    return {
      update = function() updated = pressed end,
      lateupdate = function() target.position = {updated and 0.5 or 0, 0, 1} end,
    }
  )lua"));
  // The first frame gets the script running before the key goes down. The single step after the
  // press must then carry the whole chain: callback, update, lateupdate, and the Hud following the
  // target to 0.5.
  Step();
  Input::Inject::KeyPress(KeyCode::H);
  Step();
  EXPECT_NEAR(SceneObject::Find("Name")->transform().position().x, 0.5, 0.001);
}

// With the sample's template.
class WaitingOverlayTest : public BootFixture {
 protected:
  void SetUp() override {
    std::string path = std::string("assets/") + RequestLoadingTipPrefab::NAME;
    source.Write(path, ReadSample(path));
    // A Show before Setup and a repeated Setup must both leave the overlay hidden and without
    // errors.
    ASSERT_TRUE(BootScript(R"lua(
      RequestLoadingTip.Show("before there is one", true, true, 0)
      RequestLoadingTip.Setup()
      RequestLoadingTip.Setup()
      return {start = Utils.HideGameLoading}
    )lua"));
    Step(2);
  }

  static bool Shows(const std::string& part = "") {
    return SceneObject::Find("UITipsRoot/RequestLoadingTip" + part);
  }
  // The step lets the latest Show take effect on screen before the click point is sought.
  bool Blocks() {
    Step();
    return UITools::FindClickPoint("RequestLoadingTip/BlackSprite").has_value();
  }
};

TEST_F(WaitingOverlayTest, ItShowsUntilTheLastRequestStops) {
  RequestLoadingTip::Show("uncounted", false, false, 0);
  EXPECT_FALSE(Shows());
  RequestLoadingTip::Stop("uncounted");

  RequestLoadingTip::Show("a", false, true, 0);
  EXPECT_TRUE(Blocks() && !Shows("/LoadingGroup"));
  // The latest call's flags win: "a" still waits, yet its block on clicks is gone and the group is
  // visible.
  RequestLoadingTip::Show("b", true, false, 0);
  EXPECT_TRUE(!Blocks() && Shows("/LoadingGroup"));
  EXPECT_GT(TakePicture().Count({0.08f, 0.62f, 0.56f}, 0.1f), 1000);

  RequestLoadingTip::Stop("a");
  EXPECT_TRUE(Shows());
  RequestLoadingTip::Stop("b");
  EXPECT_FALSE(Shows());
}

TEST_F(WaitingOverlayTest, ItResetsAfterTheLatestCloseTimeAndWhenTheLinkCloses) {
  // The second Show comes at 3 s and moves the close time from 5 to 8. The overlay is thus still
  // up at 6 s and gone just after 8.
  for (int i = 0; i < 2; ++i) {
    RequestLoadingTip::Show("slow", true, true, 5);
    StepFor(3);
  }
  EXPECT_TRUE(Shows());
  StepFor(2.1);
  EXPECT_FALSE(Shows());

  RequestLoadingTip::Show("lost", true, true, 1);
  SocketManager::connector_removed()();
  EXPECT_FALSE(Shows());
  // Zero sets no close time. Two seconds also outlast the 1 s of "lost", so a leftover timer would
  // show up here.
  RequestLoadingTip::Show("next", true, true, 0);
  StepFor(2);
  EXPECT_TRUE(Shows());
}

}  // namespace
}  // namespace skiff
