/*
 * Checks how the toolkit places widgets by root scaling, anchors, aspect ratio, grids and tables.
 * The tests build a small hierarchy under the fixture's root, step a frame where layout is due,
 * and compare rectangles or positions. Rectangles are given in root coordinates, with the origin
 * at the screen's centre and y pointing up. The numbers assume a screen of 1280 by 720 unless a
 * test sets another.
 */
#include "engine/host/host.h"
#include "toolkit/layout/ui_anchor.h"
#include "toolkit/layout/ui_grid.h"
#include "toolkit/layout/ui_table.h"
#include "toolkit/ui_fixture.h"

namespace skiff {
namespace {

class UILayout : public UITest {
 protected:
  // The path must name an existing object that has a UIRect.
  Rect RectOf(std::string_view path) {
    return SceneObject::Find(path)->GetComponent<UIRect>()->RectIn(&root->transform());
  }
};

TEST_F(UILayout, TheRootScalesToTheScreen) {
  using enum UIRoot::Scaling;
  // This screen is narrower than the 16:9 design size, so the styles come apart: keeping the width
  // gives 1280 * 480 / 640 = 960 high, Fit takes the larger of 720 and 960, and Fill the smaller.
  Host::Current().screen = {.width = 640, .height = 480};
  UIRoot& scaler = *root->GetComponent<UIRoot>();
  for (auto [style, height] : {std::pair(PixelPerfect, 480.0f),
                               {FixedHeight, 720},
                               {FixedWidth, 960},
                               {Fit, 960},
                               {Fill, 720}}) {
    scaler.scalingStyle = style;
    Step();
    EXPECT_NEAR(panel->height(), height, 0.01);
    EXPECT_FLOAT_EQ(UIRoot::GetPixelSizeAdjustment(camera->object()), height / 480);
  }
}

TEST_F(UILayout, AnchorsOfATemplateSettleInOneFrameAndFollowTheScreen) {
  // "Halo" follows a widget that comes after it, which follows its parent in turn.
  Build(R"({"name": "Window", "components": [{"type": "UIWidget", "anchors": {"stretch": 40}}],
    "children": [
      {"name": "Halo", "components": [{"type": "UIWidget", "pivot": "TopLeft",
        "anchors": {"to": {"ref": "Close"}, "stretch": -5, "left": {"at": 0.5}}}]},
      {"name": "Close", "components": [{"type": "UIWidget", "width": 60, "height": 30,
        "anchors": {"right": -10, "top": 0}}]},
      {"name": "Corner", "components": [
        {"type": "UIAnchor", "target": "screen", "side": "BottomLeft", "offset": [8, 4]}]}]})");
  // Window's right edge is at 640 - 40 = 600. Close ends 10 short of it and spans 530 to 590. Halo
  // starts halfway across Close, at 560, and ends 5 beyond it, at 595, so it is 35 wide.
  Step();
  EXPECT_THAT(RectOf("Window"), IsRect(-600, -320, 1200, 640));
  EXPECT_THAT(RectOf("Close"), IsRect(530, 290, 60, 30));
  EXPECT_THAT(RectOf("Halo"), IsRect(560, 285, 35, 40));
  EXPECT_THAT(SceneObject::Find("Corner")->transform().local_position(), IsAt(-632, -356));

  Host::Current().screen = {.width = 800, .height = 600};
  Step();
  EXPECT_THAT(RectOf("Halo"), IsRect(320, 225, 35, 40));
  EXPECT_THAT(SceneObject::Find("Corner")->transform().local_position(), IsAt(-392, -296));
}

TEST_F(UILayout, AnchorsSurviveLoopsAndLostTargetsAndMayApplyOnlyOnce) {
  // A and B follow each other, so resolving the anchors has to end despite the loop.
  UIWidget& a = Add<UIWidget>("A");
  UIWidget& b = Add<UIWidget>("B", {50, 0});
  a.Stretch(UIAnchorTarget::Of(b.object()));
  b.Stretch(UIAnchorTarget::Of(a.object()));
  UIWidget& once = Add<UIWidget>("Once");
  once.updateAnchors = UIRect::AnchorUpdate::OnEnable;
  once.Stretch(UIAnchorTarget::Of(a.object()));
  Step();

  // With its target gone, A's anchors no longer overrule a width set by hand. Once applied its
  // anchors on enabling, so it keeps 100 until UpdateAnchors is called.
  DestroyNow(&b.object());
  a.SetWidth(300);
  Step();
  EXPECT_EQ(a.width(), 300);
  EXPECT_EQ(once.width(), 100);
  once.UpdateAnchors();
  EXPECT_EQ(once.width(), 300);
}

TEST_F(UILayout, ScriptsSetAnchorsAndAreToldOfMistakes) {
  SetGlobal("widget", Add<UIWidget>("A"));
  // Left is -640 + 20 = -620 and right is a quarter across, -320, which makes 300. The height
  // stays as it was because top and bottom have no anchor.
  Run(R"(widget.anchors = {to = "screen", left = 0, right = {at = 0.25}}
         widget:SetAnchorOffset(UIRect.Edge.Left, 20)
         step(1)
         assert(widget.width == 300 and widget.height == 100)
         assert(widget.anchors.left.offset == 20 and widget.anchors.top == nil))");
  // The misspelt key is deliberate: the error has to quote it.
  EXPECT_THAT(ErrorOf("widget.anchors = {rigth = 1}"), testing::HasSubstr("rigth"));
  EXPECT_THAT(ErrorOf("widget.anchors = {to = 'moon'}"), testing::HasSubstr("screen"));
}

TEST_F(UILayout, SizeCarriesOverToTheAspectRatioAndTheCollider) {
  UIWidget& widget = Add<UIWidget>("A");
  widget.SetDimensions(200, 100);
  widget.keepAspectRatio = UIWidget::AspectRatioSource::BasedOnWidth;
  widget.SetWidth(500);
  // Moving the pivot leaves the rectangle in place, so the collider's centre, measured from the
  // new top-left pivot, becomes (250, -125).
  widget.SetPivotInPlace(UIPivot::TopLeft);
  EXPECT_THAT(RectOf("A"), IsRect(-250, -125, 500, 250));

  BoxCollider& box = widget.object().AddComponent<BoxCollider>();
  Step();
  EXPECT_THAT(box.size(), IsAt(500, 250));
  EXPECT_THAT(box.center(), IsAt(250, -125));
}

TEST_F(UILayout, AGridPlacesItsChildrenOnceAndThenWhenAsked) {
  UIGrid& grid = Add<UIGrid>("Grid");
  grid.maxPerLine = 2;
  grid.cellWidth = 50;
  grid.cellHeight = 30;
  grid.sorting = UIGrid::Sorting::Alphabetic;
  for (const char* name : {"d", "b", "a", "c"}) UITools::AddChild(grid.object(), name);
  // Inactive children take no cell: a, c and d fill the grid, and d starts the second line.
  grid.transform().Find("b")->object().SetActive(false);
  auto place = [&](const char* name) { return grid.transform().Find(name)->local_position(); };
  Step();
  EXPECT_THAT(place("c"), IsAt(50, 0));
  EXPECT_THAT(place("d"), IsAt(0, -30));

  grid.arrangement = UIGrid::Arrangement::Vertical;
  grid.pivot = UIPivot::Center;
  // Enabling the grid again must not place the children a second time, so the new settings wait
  // for Reposition.
  grid.SetEnabled(false);
  grid.SetEnabled(true);
  Step();
  EXPECT_THAT(place("c"), IsAt(50, 0));
  grid.Reposition();
  // Filled by columns, a and c share the first and d starts the second. The cells' origins span 50
  // by 30, so centring shifts them by (-25, 15).
  EXPECT_THAT(place("c"), IsAt(-25, -15));
  EXPECT_THAT(place("d"), IsAt(25, 15));
}

TEST_F(UILayout, ATableMeasuresItsChildrenInnerGridsFirst) {
  UITable& table = Add<UITable>("Table");
  table.columns = 2;
  table.padding = {10, 5};
  UIGrid& grid = Add<UIGrid>("Grid", {}, &table.object());
  grid.cellWidth = 40;
  for (int i = 0; i < 3; ++i) AddBox("Icon", {}, {40, 20}, &grid.object());
  AddBox("Tall", {}, {30, 60}, &table.object()).SetPivot(UIPivot::BottomRight);
  AddBox("Next", {}, {50, 50}, &table.object());
  // The grid has to place its icons before the table measures it: they are then 120 wide, and Tall
  // starts at 120 + 10. Tall makes the first row 60 high, so the top of Next is at -65.
  Step();
  EXPECT_THAT(RectOf("Icon"), IsRect(0, -20, 40, 20));
  EXPECT_THAT(RectOf("Tall"), IsRect(130, -60, 30, 60));
  EXPECT_THAT(RectOf("Next"), IsRect(0, -115, 50, 50));
}

}  // namespace
}  // namespace skiff
