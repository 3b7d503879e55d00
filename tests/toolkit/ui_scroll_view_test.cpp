/*
 * Checks scroll views by pressing, dragging and flicking with a simulated pointer, then stepping
 * time and reading where the view came to rest. The fixture holds a clipped vertical list, in
 * which scrolling moves the view's transform up while the clip offset goes down by the same
 * amount. That keeps the visible region fixed on the screen. The helpers that work with a view are
 * covered too: scroll bars, springs, centring on a child, and recycling a few children for a long
 * list.
 */
#include "toolkit/controls/ui_button.h"
#include "toolkit/controls/ui_scroll_bar.h"
#include "toolkit/layout/ui_grid.h"
#include "toolkit/scrolling/ui_center_on_child.h"
#include "toolkit/scrolling/ui_drag_scroll_view.h"
#include "toolkit/scrolling/ui_spring.h"
#include "toolkit/scrolling/ui_wrap_content.h"
#include "toolkit/ui_fixture.h"

namespace skiff {
namespace {

using testing::ElementsAre;

// A vertical list 300 high, of rows 100 high; the first is at its top.
class UIScrolling : public UITest {
 protected:
  // The members below are already built when this body runs, in the order of their declaration.
  // The first row's centre is put at 100 because the region's top is at 150 and a row reaches 50
  // above its centre.
  UIScrolling() {
    view.movement = UIScrollView::Movement::Vertical;
    rows.transform().SetLocalPosition({0, 100, 0});
  }

  void AddRows(int count) {
    for (int i = 0; i < count; ++i) AddBox(std::to_string(i), {0, -100 * i}, {200, 100}, &rows);
    Step();
  }
  // Positive when the content has moved up, which is towards the later rows.
  float scrolled() const { return view.transform().local_position().y; }

  UIPanel& clip = AddClipPanel("List", {}, {200, 300});
  UIScrollView& view = clip.object().AddComponent<UIScrollView>();
  SceneObject& rows = UITools::AddChild(clip.object(), "Rows");
};

TEST_F(UIScrolling, ADragOnARowScrollsUnderTheFixedRegionAndClicksNothing) {
  AddRows(10);
  SceneObject& row = rows.transform().Find("2")->object();
  row.AddComponent<UIButton>().onClick.Add([] { ADD_FAILURE(); });
  // The pointer starts on row 2, whose centre is at -100. Its sideways 30 is dropped, since the
  // view moves vertically, and the upward 120 stays.
  Drag({0, -100}, {30, 20});
  StepFor(1);
  EXPECT_THAT(view.transform().local_position(), IsAt(0, 120));
  EXPECT_THAT(clip.RectIn(&root->transform()), IsRect(-100, -150, 200, 300));

  // As when a recycling list hides the row under the finger.
  Pull({0, 20}, {0, 40});
  // The drag must go on without the object that was pressed: 120 + 20 before hiding it and 30
  // after give 170.
  row.SetActive(false);
  MoveMouse({0, 70});
  EXPECT_NEAR(scrolled(), 170, 0.1);
  Release();
  EXPECT_FALSE(view.is_dragging());
}

TEST_F(UIScrolling, AFlickGlidesOnAndReportsEachStage) {
  AddRows(30);
  std::vector<std::string> stages;
  auto note = [&](std::string stage) {
    return [&stages, stage] {
      // Successive glide reports are folded into one entry, so the list shows the order of the
      // stages.
      if (stage != "glide" || stages.back() != stage) stages.push_back(stage);
    };
  };
  view.onDragStarted = note("start");
  view.onDragFinished = note("finish");
  view.onMomentumMove = note("glide");
  view.onStoppedMoving = note("stop");
  Flick({0, -100}, {0, 0});
  StepFor(3);
  // The finger itself covers 100; the rest comes from momentum.
  EXPECT_GT(scrolled(), 200);
  EXPECT_THAT(stages, ElementsAre("start", "finish", "glide", "stop"));

  Flick({0, -100}, {0, 0});
  // A press during the glide has to stop it at once.
  PressAt({0, 0});
  float caught = scrolled();
  StepFor(1);
  EXPECT_EQ(scrolled(), caught);
}

TEST_F(UIScrolling, OnlyTheSpringEffectGoesPastTheEndsAndItComesBack) {
  AddRows(5);
  // Five rows are 500 high in a region of 300, so the valid range is 0 to 200. Pulling 200 past
  // the start moves the view by less than that.
  Pull({0, 100}, {0, -100});
  EXPECT_THAT(scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
  Release();
  StepFor(2);
  EXPECT_NEAR(scrolled(), 0, 0.01);

  // Momentum that overshoots must also settle on the end.
  view.currentMomentum = {0, 5000, 0};
  StepFor(3);
  EXPECT_NEAR(scrolled(), 200, 0.01);

  view.dragEffect = UIScrollView::DragEffect::Momentum;
  Pull({0, -100}, {0, 100});
  EXPECT_NEAR(scrolled(), 200, 0.01);
}

// Floats far from the content are coarse, so each way back from there is measured again from near
// before it is made: the view rests exactly at the end, as it does from near, and an instant way
// back is one move.
TEST_F(UIScrolling, ComesBackExactlyFromFarPastAnEnd) {
  AddRows(10);
  int moves = 0;
  clip.onClipMove = [&](UIPanel&) { ++moves; };
  // Near 123456789 neighbouring floats are 8 apart, so the added 0.3 is lost there. A negative
  // distance passes the start, where the view must rest at 0; the others rest at 1000 - 300 = 700.
  for (float far : {0.0f, 70'000.0f, 3e7f, 123'456'789.0f, -5e8f}) {
    SCOPED_TRACE(far);
    float end = far < 0 ? 0 : 700;
    auto back = [&](const std::function<void()>& action, bool instant = true) {
      view.MoveRelative({0, far + 0.3f, 0});
      // Moving away also moves the clip region, so the count starts afresh before the way back.
      moves = 0;
      action();
      EXPECT_EQ(scrolled(), end);
      EXPECT_EQ(clip.clip_offset().y, -end);
      if (instant) {
        EXPECT_EQ(moves, 1);
      }
    };
    // This call comes first because it reaches the end from anywhere, while restricting only
    // brings back a view that lies beyond one.
    back([&] { view.SetDragAmount(0, far < 0 ? 0 : 1); });
    back([&] { view.RestrictWithinBounds(true); });
    back(
        [&] {
          // Not instant: the view springs back over several frames, so the number of moves is left
          // unchecked.
          view.RestrictWithinBounds(false);
          StepFor(3);
        },
        false);
  }
}

// Without a clip panel the view is the screen, seen from the view's own place: a way back from far
// is measured from where it ends as well.
TEST_F(UIScrolling, AViewWithoutAClipPanelComesBackFromFarPastAnEndToo) {
  UIScrollView& bare = Add<UIScrollView>("Bare");
  bare.movement = UIScrollView::Movement::Vertical;
  for (int i = 0; i < 30; ++i) AddBox(std::to_string(i), {0, -100 * i}, {200, 100}, &bare.object());
  Step();
  // The end reached from nearby serves as the reference for the ways back from far.
  bare.SetDragAmount(0, 1);
  float end = bare.transform().local_position().y;
  ASSERT_GT(end, 1000);
  for (float far : {70'000.0f, 3e7f, 123'456'789.0f}) {
    SCOPED_TRACE(far);
    bare.MoveRelative({0, far, 0});
    bare.SetDragAmount(0, 1);
    EXPECT_NEAR(bare.transform().local_position().y, end, 0.01);
    bare.MoveRelative({0, far, 0});
    bare.RestrictWithinBounds(true);
    EXPECT_NEAR(bare.transform().local_position().y, end, 0.01);
  }
}

TEST_F(UIScrolling, ContentThatFitsStaysAtItsPivot) {
  AddRows(2);
  view.contentPivot = UIPivot::Bottom;
  view.ResetPosition();
  // Two rows reach down to -50, so they must sink by 100 to sit on the region's bottom at -150.
  EXPECT_NEAR(scrolled(), -100, 0.01);
  view.disableDragIfFits = true;
  Pull({0, -100}, {0, 0});
  EXPECT_NEAR(scrolled(), -100, 0.01);
}

TEST_F(UIScrolling, TheWheelWorksOverABackgroundToo) {
  AddRows(10);
  AddBox("Back", {}, {600, 300}).object().AddComponent<UIDragScrollView>().scrollView = &view;
  // The pointer is over the background but beside the list, which ends at x = 100.
  MoveMouse({250, 0});
  Input::Inject::Scroll({0, -2});
  StepFor(3);
  EXPECT_NEAR(scrolled(), 2 * view.scrollWheelStep, 3);
}

TEST_F(UIScrolling, AGapBetweenRowsScrollsUnlessAHigherPanelCoversIt) {
  AddRows(10);
  // Row 1 leaves a gap from -50 to 50, where the pointer hits no widget of the list.
  rows.transform().Find("1")->object().SetActive(false);
  Drag({0, 0}, {0, 20});
  EXPECT_NEAR(scrolled(), 20, 0.1);
  // This box belongs to the fixture's panel, below the list, and so does not block the gap. The
  // drag at x = 150 is outside the region and scrolls nothing: 20 + 20 = 40.
  AddBox("Window", {}, {600, 600});
  Drag({0, 20}, {0, 40});
  Drag({150, 40}, {150, 60});
  EXPECT_NEAR(scrolled(), 40, 0.1);

  // Now the box lies above the list and takes the drag.
  panel->SetDepth(clip.depth() + 1);
  Drag({0, 40}, {0, 60});
  EXPECT_NEAR(scrolled(), 40, 0.1);
}

TEST_F(UIScrolling, ResettingMeasuresContentThatWasOnlyJustBuilt) {
  UIGrid& grid = rows.AddComponent<UIGrid>();
  grid.arrangement = UIGrid::Arrangement::Vertical;
  for (int i = 0; i < 3; ++i) {
    Add<UIWidget>("Caption", {}, &AddBox("Row", {}, {200, 20}, &rows).object()).Stretch();
  }
  view.contentPivot = UIPivot::Bottom;
  // No frame has run since the rows were made, so resetting must first bring the grid and the
  // anchors up to date. With cells 200 high the last row ends at 100 - 400 - 10 = -310 and has to
  // rise by 160 to reach -150.
  view.ResetPosition();
  EXPECT_NEAR(scrolled(), 160, 0.01);
}

TEST_F(UIScrolling, AScrollBarFollowsAndLeads) {
  UITexture& track = AddBox("Bar", {150, 0}, {20, 300});
  UIScrollBar& bar = track.object().AddComponent<UIScrollBar>();
  bar.fillDirection = UIScrollBar::FillDirection::TopToBottom;
  bar.foregroundWidget = &track;
  view.verticalScrollBar = &bar;
  AddRows(6);
  Step();
  // Half of the 600 is visible, so the thumb takes the upper half of the track.
  EXPECT_THAT(track.draw_region(), IsRect(0, 0.5, 1, 0.5));

  // The thumb is 150 long and can travel 150, so 75 is half of the way, and half of the scroll
  // range of 300 is 150.
  Drag({150, 140}, {150, 65});
  EXPECT_NEAR(scrolled(), 150, 0.1);
  view.MoveRelative({0, 75, 0});
  Step();
  EXPECT_NEAR(bar.value(), 0.75, 0.001);
}

TEST_F(UIScrolling, ASpringComponentScrollsTheViewUntilItIsCaught) {
  AddRows(10);
  UISpring& spring = view.object().AddComponent<UISpring>();
  spring.target = {0, 400, 0};
  StepFor(2);
  EXPECT_THAT(clip.clip_offset(), IsAt(0, -400));
  // The spring turns itself off on arrival; a press turns it off before that.
  EXPECT_FALSE(spring.enabled());

  spring.target = Vector3(0);
  spring.SetEnabled(true);
  PressAt({0, 0});
  EXPECT_FALSE(spring.enabled());
}

TEST_F(UIScrolling, ComesToRestWithAChildCentredUntilDetached) {
  AddRows(6);
  SetGlobal("center", rows.AddComponent<UICenterOnChild>());
  StepFor(1);
  Run(R"(log = ""
         center.onCenter = function(child) log = log .. child.name end
         center:SetCallback(function() log = log .. " arrived" end))");
  // Row 0 ends up nearest to the centre. It is reported on release, and the callback follows when
  // the view arrives.
  Drag({0, 0}, {0, -140});
  EXPECT_EQ(Eval<std::string>("log"), "0");
  StepFor(2);
  EXPECT_EQ(Eval<std::string>("log"), "0 arrived");
  // Centring row 0 takes the view to -100, which is before the normal start of 0, so the usual
  // pull back to the ends must not interfere.
  EXPECT_NEAR(scrolled(), -100, 0.01);

  Run("center:RemoveForObject()");
  view.ResetPosition();
  Drag({0, 0}, {0, 130});
  // Once detached, the view rests between two rows instead of moving on to one.
  StepFor(2);
  EXPECT_NEAR(scrolled(), 130, 0.1);
}

TEST_F(UIScrolling, AFewChildrenStandForALongList) {
  AddRows(5);
  UIWrapContent& wrap = rows.AddComponent<UIWrapContent>();
  wrap.maxIndex = 99;
  std::vector<std::pair<int, int>> shown;
  wrap.onInitializeItem = [&](SceneObject& item, int slot, int index) {
    EXPECT_THAT(item.transform().local_position(), IsAt(0, -100 * index));
    shown.emplace_back(slot, index);
  };
  Step();
  EXPECT_EQ(std::exchange(shown, {}).size(), 5u);
  view.MoveRelative({0, 300, 0});
  // At 300 the region is centred on item 4, so the five children stand for items 2 to 6, and the
  // slots of items 0 and 1 become 5 and 6.
  EXPECT_THAT(shown, ElementsAre(std::pair(0, 5), std::pair(1, 6)));

  view.currentMomentum = {0, 100'000, 0};
  StepFor(4);
  // The end is that of all 100 items, 100 * 100 - 300, although five children exist.
  EXPECT_NEAR(scrolled(), 9700, 0.1);

  wrap.maxIndex = 1;
  Step();
  EXPECT_THAT(view.bounds(), IsRect(-100, -50, 200, 200));

  // With this value the indices are no longer limited and may run below zero.
  wrap.maxIndex = 0;
  view.MoveRelative({0, -20'000, 0});
  EXPECT_LT(shown.back().second, -100);
}

}  // namespace
}  // namespace skiff
