/*
 * Simulates phone screens and checks how the resize manager and the aspect adapters lay widgets
 * out on them. The tests call UseScreen first, so that the device model and the screen size are
 * set before any widget is built, and then drive the code from C++ or Lua. Lua globals such as
 * `manager` and `turns` last from one Run to the next, which lets a later script check what an
 * earlier callback counted.
 */
#include "core/timers/js_timer.h"
#include "toolkit/ui_fixture.h"
#include "ui/screen/screen_resize_manager.h"

namespace skiff {
namespace {

class ScreenTest : public UITest {
 protected:
  // A unit is two pixels.
  void UseScreen(int width, int height, const std::string& model = "") {
    Host::Current().device_model = model;
    Host::Current().screen = {.width = width, .height = height};
    root->transform().SetParent(&SceneObject::New("GameRoot").transform());
    root->GetComponent<UIRoot>()->scalingStyle = UIRoot::Scaling::FixedWidth;
    // Half the pixel width gives the scale of two: 2436 by 1124 pixels become 1218 by 562 units.
    root->GetComponent<UIRoot>()->manualWidth = width / 2;
    Step();
  }

  // Scripts know its panel as `page`.
  UIWidget& AddPage() {
    SceneObject& page = Build(R"({"components": [{"type": "UIPanel"}], "children": [
      {"active": false, "components": [{"type": "UIWidget", "anchors": {"stretch": 0}}]}]})");
    SetGlobal("page", page);
    // The widget starts inactive, so the search has to include inactive objects.
    return *page.GetComponentInChildren<UIWidget>(Inactive::Include);
  }
};

TEST_F(ScreenTest, APanelKeepsClearOfTheNotchOnEitherSide) {
  UseScreen(2436, 1124, "iPhone10,6");
  UIWidget& content = AddPage();
  Run(R"(
    manager, turns = ScreenResizeManager.Instance, 0
    manager:ResizePanel(page, true)
    local function on_turn(argument)
      assert(argument == on_turn)
      turns = turns + 1
      manager:ResizePanel(page, false)
    end
    manager:SetOnOrientationChangedCallback(on_turn)
    local rect = manager:GetRect()
    assert(rect.X == 27.5 and rect.Width == 1163 and rect.Left == 55 and rect.Right == 0)
  )");
  // Half the width is 609 units, so an inset of 55 moves the left edge to -554 and leaves 1218 -
  // 55 = 1163.
  EXPECT_THAT(content.RectIn(&root->transform()), IsRect(-554, -281, 1163, 562));
  EXPECT_EQ(content.panel()->clipping, UIPanel::Clipping::SoftClip);
  StepFor(0.5);

  Host::Current().screen.orientation = ScreenOrientation::LandscapeRight;
  // No script runs here: the shift to -609 comes from on_turn, called once the new orientation is
  // noticed.
  StepFor(0.12);
  EXPECT_THAT(content.RectIn(&root->transform()), IsRect(-609, -281, 1163, 562));
  // More time without a turn must not raise the count.
  StepFor(0.5);
  Run("assert(turns == 1 and manager:IsOrientationRight() and manager:GetRect().Right == 55)");

  UIWidget& backdrop = Add<UIWidget>("Backdrop", {30, 30});
  ScreenResizeManager::Instance().ScreenFilling(&backdrop, 19.5f);
  // Ten units more than the 1218 by 562 screen on every side.
  EXPECT_THAT(backdrop.RectIn(&root->transform()), IsRect(-619, -291, 1238, 582));
}

TEST_F(ScreenTest, OnAnotherPhoneNothingChangesOrPolls) {
  UseScreen(2436, 1124, "iPhone10,4");
  UIWidget& content = AddPage();
  SetGlobal("content", content);
  Run(R"(
    local manager = ScreenResizeManager.Instance
    assert(not manager:IsNeedResize() and manager:GetRect() == nil)
    manager:ResizePanel(page, true)
    manager:ForceScreenSize(content)

    assert(ScreenResizeManager.GetPhoneState() == 1)
    ScreenResizeManager.SetScreenOrientation(4)
    assert(Preferences.GetInt("ScreenOrientationKey") == 4)
  )");
  EXPECT_EQ(content.panel()->clipping, UIPanel::Clipping::None);
  EXPECT_EQ(content.width(), 100);
  EXPECT_TRUE(JSTimer::Instance().TimerTasks().empty());
}

TEST_F(ScreenTest, AdaptersSpanTheSideThatTheScreensShapeAsksFor) {
  using enum UIWidget::AspectRatioSource;
  struct Case {
    std::string adapter;
    int screen_height;
    UIWidget::AspectRatioSource side;
    int width, height;
  };
  // The screen is 540 units wide and the widget keeps its 1:2 shape. The first adapter changes the
  // side but not the size; the others add a margin of 20 or 10 units to the side they follow. At
  // 2340 pixels, 1170 + 20 = 1190 high gives a width of 595.
  for (const Case& test : std::vector<Case>{
           {"AutoAspectOnWidthOrHeight", 1920, BasedOnWidth, 100, 200},
           {"AutoAspectOnWidthOrHeight", 2340, BasedOnHeight, 100, 200},
           {"AutoBasedOnWidthOrHeight", 1920, BasedOnWidth, 560, 1120},
           {"AutoBasedOnWidthOrHeight", 2340, BasedOnHeight, 595, 1190},
           {"AutoBasedOnWidthOrHeightLogin", 1690, BasedOnWidth, 550, 1100},
           {"AutoBasedOnWidthOrHeightLogin", 1920, BasedOnHeight, 485, 970},
           {"AutoBasedOnFullHeight", 1000, BasedOnHeight, 255, 510},
           {"AutoBasedOnFullWidth", 2340, BasedOnWidth, 550, 1100},
       }) {
    SCOPED_TRACE(test.adapter + " " + std::to_string(test.screen_height));
    UseScreen(1080, test.screen_height);
    auto& widget = *Build(R"({"components": [{"type": "UIWidget", "width": 100, "height": 200},
                                             {"type": ")" +
                          test.adapter + "\"}]}")
                        .GetComponent<UIWidget>();
    Step();
    EXPECT_EQ(widget.keepAspectRatio, test.side);
    EXPECT_EQ(std::pair(widget.width(), widget.height()), std::pair(test.width, test.height));
  }
}

}  // namespace
}  // namespace skiff
