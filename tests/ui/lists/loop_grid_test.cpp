/*
 * Checks recycling grids that lay a few slots over a list of up to 100,000,000 items. A test
 * builds a list with Make, gives it a count, moves the view by script, finger or shove, and lets
 * CheckView compare each visible cell with the place its index demands. The expected place comes
 * from the scroll distance alone, as local position plus origin in doubles, so it does not lean on
 * the grid's own bookkeeping. CurrentFirstIndex counts lines from 0, while item names count items
 * from 1.
 */
#include <fmt/core.h>

#include <random>

#include "toolkit/text/ui_label.h"
#include "ui/lists/horizontal_loop_grid_control.h"
#include "ui/lists/list_fixture.h"
#include "ui/lists/vertical_loop_grid_control.h"

namespace skiff {
namespace {

using Movement = UIScrollView::Movement;

class LoopGridTest : public ListTest {
 protected:
  static constexpr float kCell = 50;

  // `size` is the view's extent and later the basis of CheckView's sums: 3 per line and 3.5 lines
  // give 150 by 175 for rows, 175 by 150 for columns. MakeParts leaves the view vertical, so
  // columns must change its movement here, before the list is given a count.
  void Make(bool vertical, int per_line, float lines_in_view) {
    grid = vertical ? static_cast<LoopGridControl*>(&Add<VerticalLoopGridControl>("List"))
                    : &Add<HorizontalLoopGridControl>("List");
    size = kCell * (vertical ? Vector2(per_line, lines_in_view) : Vector2(lines_in_view, per_line));
    grid->Grid = &MakeParts(*grid, size, Vector2(kCell)).AddComponent<UIGrid>();
    grid->Grid->cellWidth = grid->Grid->cellHeight = kCell;
    grid->Grid->maxPerLine = per_line;
    if (vertical) return;
    view->movement = Movement::Horizontal;
    grid->Grid->arrangement = UIGrid::Arrangement::Vertical;
  }

  // Looks at every cell of which anything is in view, knowing only how far the view has scrolled.
  void CheckView(int count) {
    bool vertical = view->movement == Movement::Vertical;
    int per_line = grid->Grid->maxPerLine;
    // The panel moves with its content and its clip offset undoes that; if the two ever disagree,
    // the clip window leaves the middle of the screen.
    ASSERT_THAT(grid->ScrollViewPanel->RectIn(&root->transform()),
                IsRect(-size.x / 2, -size.y / 2, size.x, size.y));
    // Scrolling on raises y but lowers x, hence the sign for columns.
    double start = vertical ? scrolled().y : -scrolled().x;
    double end = start + (vertical ? size.y : size.x);

    std::vector<Shown> shown = ShownItems();
    for (const Shown& item : shown) {
      ASSERT_LE(item.index, count);
      // With 3 per line, index 8 gives (7 % 3, 7 / 3) = (1, 2): second in the third line. Columns
      // run down first, so the pair is swapped.
      glm::dvec2 cell((item.index - 1) % per_line, (item.index - 1) / per_line);
      if (!vertical) std::swap(cell.x, cell.y);
      // The scroll distance and the cell's place may both be in the billions. They cancel in
      // doubles, and only the small remainder becomes floats.
      Vector2 at(scrolled() + glm::dvec2(cell.x * kCell - size.x / 2, size.y / 2 - cell.y * kCell));
      ASSERT_THAT(item.rect, IsRect(at.x, at.y - kCell, kCell, kCell)) << item.index;
    }
    // Whole lines, rounded outwards. With 3 per line, a start of 75 and an end of 250, the lines
    // are 1 to 4 and the items 4 to 15. Each must show exactly once, which finds holes and doubles
    // alike; spare items outside the view only have to be in their right places.
    int64_t last = std::min<int64_t>(count, int64_t(std::ceil(end / kCell)) * per_line);
    for (int64_t index = std::max(int64_t(start / kCell), int64_t(0)) * per_line + 1; index <= last;
         ++index)
      ASSERT_EQ(std::ranges::count(shown, index, &Shown::index), 1) << index;
  }

  Ref<LoopGridControl> grid;
  Vector2 size{0};
};

struct Layout {
  bool vertical;
  int per_line;
  float lines_in_view;
};

class LoopGridRunTest : public LoopGridTest, public testing::WithParamInterface<Layout> {};

TEST_P(LoopGridRunTest, EveryCellInViewShowsItsIndexWhateverHappens) {
  auto [vertical, per_line, lines_in_view] = GetParam();
  Make(vertical, per_line, lines_in_view);
  int count = 500;
  Count(count);
  // Remembered for the end: after all the rounds the grid must have as many children as at first,
  // so slots are reused and none are left behind.
  size_t slots = list->Items().size();
  Vector3 onwards = vertical ? kUp : -kRight;

  // The fixed seed repeats the same rounds in each run. The plain remainder keeps it so on any
  // library, which uniform_int_distribution would not promise. between(-120, 160) is -120 plus a
  // remainder of 281.
  std::mt19937 random(7);
  auto between = [&](int low, int high) { return low + int(random() % unsigned(high - low + 1)); };
  for (int round = 0; round < 1500; ++round) {
    int action = between(0, 9);
    SCOPED_TRACE(fmt::format("round {}, action {}", round, action));
    // Four rounds in ten are short moves that drift onwards by 20 on average, so the view travels
    // through the list and also turns back.
    if (action < 4) {
      view->MoveRelative(onwards * float(between(-120, 160)));
    } else if (action == 4) {
      view->MoveRelative(onwards * float(between(-2000, 2000)));
    } else if (action == 5) {
      // Reaches 5 beyond either end, so indices outside the list must be tolerated.
      Run(fmt::format("list:ShowItemCenter({}, 0)", between(-5, count + 5)));
    } else if (action == 6) {
      grid->ShoveRelative(onwards * float(between(-5000, 5000)));
      Step(between(1, 10));
    } else if (action == 7) {
      // `count` is assigned inside the call because CheckView needs the new total in the same
      // round.
      list->ChangeCount(count = std::max(count + between(-12, 12), 0));
    } else if (action == 8) {
      // Half of these draws stay at 20 or below, where the list may be shorter than its slots.
      list->ChangeCount(count = between(0, between(0, 1) ? 20 : 900));
    } else if (between(0, 3) == 0) {
      // One in four of the last action starts the list afresh; the other three change nothing and
      // only check again.
      Count(count = between(0, 900));
    }
    ASSERT_NO_FATAL_FAILURE(CheckView(count));
  }
  EXPECT_EQ(grid->Grid->transform().children().size(), slots);
}

// So far down that a float holds no fraction and not even every unit, the cells are still where
// they belong, while a script or a finger moves the view, by a little or a long way at once (which
// ends exactly where it should), and after it counts anew.
TEST_P(LoopGridRunTest, KeepsEveryCellInPlaceFarDownAHugeList) {
  auto [vertical, per_line, lines_in_view] = GetParam();
  Make(vertical, per_line, lines_in_view);
  Vector3 onwards = vertical ? kUp : -kRight;
  Vector2 on(onwards);  // a finger that moves this way scrolls on
  auto show = [&](int index) {
    Run(vertical ? fmt::format("list:ShowItemCenter({}, 0)", index)
                 : fmt::format("list:ShowItemCenter({})", index));
  };
  // 100,000,000 rows of 50 end at 5e9 units, where neighbouring floats are 512 apart, so one float
  // could not even tell ten rows from each other.
  for (int count : {1'000'000, 10'000'000, 100'000'000}) {
    SCOPED_TRACE(count);
    Count(count);
    show(count - 3);
    ASSERT_NO_FATAL_FAILURE(CheckView(count));
    for (float step : {1.0f, -1.0f, -1.0f, -0.25f, -30.0f, 0.5f, -700.0f, -9000.0f, 4321.0f}) {
      view->MoveRelative(onwards * step);
      ASSERT_NO_FATAL_FAILURE(CheckView(count)) << step;
    }
    // Shares of the whole length, starting near its end: back to about 0.2, on to 0.8, then to
    // 0.9, so each jump lands inside the list.
    for (double share : {-0.8, 0.6, 0.1}) {
      float far = float(share * count / per_line * kCell + 0.5);
      // The target is computed from the rounded float that is really passed, which is why the
      // comparison can be exact.
      glm::dvec2 to = scrolled() + glm::dvec2(Vector2(onwards)) * double(far);
      view->MoveRelative(onwards * far);
      EXPECT_EQ(scrolled(), to) << share;
      ASSERT_NO_FATAL_FAILURE(CheckView(count)) << share;
    }

    // Pulled past the end, it springs back; flung and shoved, it glides a long way back.
    show(count - 1);
    // Counts the stops: the spring back from the pull must report exactly one.
    Run("rests = 0; list.ScrollView.onStoppedMoving = function() rests = rests + 1 end");
    Drag(-on * 30.0f, on * 30.0f);
    StepFor(2);
    ASSERT_NO_FATAL_FAILURE(CheckView(count));
    EXPECT_EQ(Eval<int>("list.CurrentFirstIndex"), grid->MaxFirstIndex);
    EXPECT_EQ(Eval<int>("rests"), 1);
    Flick(on * 30.0f, -on * 30.0f);
    ASSERT_NO_FATAL_FAILURE(CheckView(count));
    // Shoved back by 400,000 units, the view is checked in each frame of the glide, as slots are
    // rebound while it runs. It must have covered more than 1000 lines after 20 frames.
    grid->ShoveRelative(-onwards * 400'000.0f);
    for (int frame = 0; frame < 20; ++frame) {
      Step();
      ASSERT_NO_FATAL_FAILURE(CheckView(count)) << frame;
    }
    EXPECT_LT(Eval<int>("list.CurrentFirstIndex"), grid->MaxFirstIndex - 1000);

    show(count - 1);
    // The view stands at the end, so losing 3000 items forces it back, and regaining them must not
    // upset the cells.
    list->ChangeCount(count -= 3000);
    ASSERT_NO_FATAL_FAILURE(CheckView(count));
    list->ChangeCount(count += 3000);
    ASSERT_NO_FATAL_FAILURE(CheckView(count));
    // ResetCount starts over, so the distance from the list's start is zero again.
    Run(fmt::format("list:ResetCount({})", count));
    Step(2);
    ASSERT_NO_FATAL_FAILURE(CheckView(count));
    EXPECT_THAT(scrolled(), IsAt(0, 0));
  }
}

INSTANTIATE_TEST_SUITE_P(, LoopGridRunTest,
                         testing::Values(Layout{true, 1, 4}, Layout{true, 3, 3.5f},
                                         Layout{false, 1, 2.5f}, Layout{false, 4, 5}),
                         [](const auto& run) {
                           // Yields Rows1, Rows3, Columns1 and Columns4; names must be unique, so
                           // two layouts of one direction need different per_line values.
                           return fmt::format("{}{}", run.param.vertical ? "Rows" : "Columns",
                                              run.param.per_line);
                         });

TEST_F(LoopGridTest, RefillsOnlyTheLinesThatLeftAndEndsOnAPartialOne) {
  Make(true, 3, 2);
  // Counts the ready callback, which must come once although the list is started and reset several
  // times below.
  Run("ready = 0; list:SetInitCallBack(function() ready = ready + 1 end)");
  Run("list:InitScroll(99, fill); step(2); list:ResetCount(50)");
  Count(10);
  // Two lines in view need three lines of slots, 9 items. `fills` is cleared here so that only the
  // coming move is counted.
  Run(R"(assert(#list.Items == 9 and list.InitTotalCount == 9 and list.MaxFirstIndex == 1)
         assert(ready == 1 and list.HasInit); fills = 0)");
  // Far more than the list is long, so the move stops at the last slots' worth. Items 4 to 9 keep
  // their slots; of the line that left, one slot is filled with 10 and two are hidden, hence one
  // fill.
  view->MoveRelative({0, 500, 0});
  EXPECT_EQ(ShownIndices(), Range(4, 10));
  EXPECT_EQ(Eval<int>("fills"), 1);

  Count(0);
  EXPECT_THAT(ShownIndices(), testing::IsEmpty());
  EXPECT_EQ(Eval<int>("fills"), 1);
}

TEST_F(LoopGridTest, ShowsItemsAndMovesBackJustFarEnoughWhenTheyGo) {
  Make(true, 3, 4);
  Count(90);
  EXPECT_EQ(Eval<float>("list:CalculateIndexPosY(89, 7)"), 26 * kCell + 7);
  Run("list:ShowItemCenter(45, 0)");
  EXPECT_EQ(grid->CurrentFirstIndex, 13);
  list->ChangeCount(60);
  EXPECT_THAT(scrolled(), IsAt(0, 13 * kCell));
  list->ChangeCount(31);
  EXPECT_THAT(scrolled(), IsAt(0, 6 * kCell));
  EXPECT_EQ(ShownIndices(), Range(19, 31));
}

TEST_F(LoopGridTest, AScriptCanPlaceThePanelAndSetTheCountItself) {
  Make(true, 1, 4);
  Count(20);
  // Position and clip offset must be set as opposites, or the window itself would move. 600 / 50 =
  // 12 lines have passed, so the five slots show 13 to 17.
  Run(R"(list.ScrollView:ResetSpring()
         list.ScrollView.transform.localPosition = Vector3(0, 600, 0)
         list.ScrollViewPanel.clipOffset = Vector2(0, -600)
         list:ResetAndUpdateGrid())");
  EXPECT_EQ(ShownIndices(), Range(13, 17));
  Run("list.UserTotalNum = 5; list:RefreshGrid(-15)");
  EXPECT_EQ(ShownIndices(), Range(2, 5));
  Run("list.ScrollView:MoveRelative(Vector3(0, 500, 0))");
  EXPECT_EQ(ShownIndices(), Range(2, 5));
}

TEST_F(LoopGridTest, AColumnIsShownAsTheLastInView) {
  Make(false, 1, 4);
  Count(100);
  // Unlike rows, which leave two lines above the item, columns put it last: items 27 to 30 fill
  // the view and 31 sits in the spare slot.
  Run("list:ShowItemCenter(30)");
  EXPECT_THAT(scrolled(), IsAt(-26 * kCell, 0));
  EXPECT_EQ(ShownIndices(), Range(27, 31));
}

TEST_F(LoopGridTest, SpringsBackFromBothEndsAndGlidesBetweenThem) {
  Make(true, 1, 4);
  Count(40);
  // The finger moves down, pulling the list before its start, from where it must spring back to
  // exactly 0.
  Drag({0, 80}, {0, -80});
  StepFor(2);
  EXPECT_THAT(scrolled(), IsAt(0, 0));

  Flick({0, -80}, {0, 80});
  StepFor(3);
  // The finger covers only 160 units, so anything beyond 300 is due to the glide.
  EXPECT_GT(scrolled().y, 300);
  CheckView(40);

  grid->ShoveRelative({0, 20'000, 0});
  StepFor(4);
  EXPECT_THAT(scrolled(), IsAt(0, 36 * kCell));
}

TEST_F(LoopGridTest, ComesToRestAtTheEndOfAVeryLongList) {
  Make(true, 1, 4);
  Count(100'000);
  // 100,000 rows are 5,000,000 units long, where floats are 0.5 apart, so the small last steps of
  // a spring could round to nothing. `rests` stays nil if the view never reports a stop.
  Run("list:ShowItemCenter(100000, 0); list.ScrollView.onStoppedMoving = function() rests = 1 end");
  Drag({0, -80}, {0, 80});
  StepFor(3);
  EXPECT_THAT(scrolled(), IsAt(0, 99'996 * kCell));
  EXPECT_EQ(Eval<int>("rests or 0"), 1);
}

// On a list that spans less than 2^22 units, whatever a script reads or sets counts from the list's
// start, as the lists' rules have it, however far the view goes: cells of 50, four lines in view.
TEST_F(LoopGridTest, ScriptsSeePlacesFromTheStartOfAListShorterThan2To22) {
  struct Case {
    const char* what;
    bool vertical;
    int per_line;
    int count;
    const char* script;  // `view` is the scroll view, `panel` its panel
  };
  const Case cases[] = {
      {"the showing rule's y", true, 1, 80'000, R"(
         for _, case in ipairs({ { 5000, 0, 249900 }, { 79000, 0, 3949900 }, { 0, 0, 0 },
                                 { 79999, 0, 3999800 }, { 3000, 25.5, 149925.5 },
                                 { 40000, -7, 1999893 }, { 1, 0, 0 } }) do
           local index, offset, y = case[1], case[2], case[3]
           assert(list:CalculateIndexPosY(index, offset) == y, index)
           list:ShowItemCenter(index, offset)
           local at = view.transform.localPosition
           assert(at.y == y and panel.clipOffset.y == -y, index .. ': ' .. at.y)
           assert(list.CurrentFirstIndex == math.floor(y / 50), index)
         end)"},
      {"a spring to an item", true, 8, 100'000, R"(
         list:ShowItemCenter(76542, 0)
         local x = view.transform.localPosition.x
         view:SpringTo(Vector3(x, list:CalculateIndexPosY(79999, 0), 0), 8)
         step(200)
         assert(list.CurrentFirstIndex == 9997, list.CurrentFirstIndex)
         assert(view.transform.localPosition.y == 9997 * 50))"},
      {"a place saved and gone back to", true, 8, 100'000, R"(
         list:ShowItemCenter(76542, 0)
         local saved, first = view.transform.localPosition, list.CurrentFirstIndex
         list:ResetCount(100000)
         step(2)
         view:MoveRelative(saved - view.transform.localPosition)
         assert(list.CurrentFirstIndex == first and first == 9565, list.CurrentFirstIndex))"},
      {"every move of the clip", true, 1, 80'000, R"(
         local last, moves = panel.clipOffset.y, 0
         panel.onClipMove = function()
           local now = panel.clipOffset.y
           assert(now - last == -100, 'moved by ' .. now - last)
           last, moves = now, moves + 1
         end
         for _ = 1, 1000 do view:MoveRelative(Vector3(0, 100, 0)) end
         panel.onClipMove = nil
         assert(moves == 1000 and view.transform.localPosition.y == 100000)
         assert(list.CurrentFirstIndex == 2000))"},
      {"a drag to the end of a list just short of 2^22", true, 1, 83'886, R"(
         list:ShowItemCenter(83885, 0)
         local y = view.transform.localPosition.y
         assert(y == 83882 * 50 and list:CalculateIndexPosY(83885, 0) == y, y)
         view:MoveRelative(Vector3(0, 0.25, 0))
         assert(view.transform.localPosition.y == y + 0.25 and panel.clipOffset.y == -y - 0.25)
         list:ShowItemCenter(60000, 0)
         view:MoveRelative(Vector3(0, -30000, 0))
         assert(view.transform.localPosition.y == 59998 * 50 - 30000)
         assert(list.CurrentFirstIndex == 59998 - 600))"},
      {"a long list that shrinks below 2^22 while in view", true, 1, 80'000, R"(
         list:ResetCount(100000)
         step(2)
         list:ShowItemCenter(50000, 0)
         list:ChangeCount(80000)
         local y = view.transform.localPosition.y
         assert(y == 49998 * 50 and panel.clipOffset.y == -y, y)
         assert(list:CalculateIndexPosY(50000, 0) == y)
         view:MoveRelative(Vector3(0, 100, 0))
         assert(view.transform.localPosition.y == y + 100 and list.CurrentFirstIndex == 50000))"},
      {"columns", false, 1, 80'000, R"(
         list:ShowItemCenter(30000)
         assert(view.transform.localPosition.x == -29996 * 50 and panel.clipOffset.x == 29996 * 50)
         view:MoveRelative(Vector3(-1000000, 0, 0))
         assert(view.transform.localPosition.x == -29996 * 50 - 1000000)
         assert(list.CurrentFirstIndex == 29996 + 20000))"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    Make(each.vertical, each.per_line, 4);
    // Has to follow Make, which builds a new list for each case; the globals would otherwise still
    // name the last one's view and panel.
    SetGlobal("view", view.get());
    SetGlobal("panel", grid->ScrollViewPanel.get());
    Count(each.count);
    Run(each.script);
    ASSERT_NO_FATAL_FAILURE(CheckView(each.count));
    // A zero origin is what lets scripts read the local position as the distance from the start.
    EXPECT_EQ(view->origin(), glm::dvec2(0));
  }
}

// Far above its top, SetDragAmount measures the slots that are there and moves once, to where that
// measurement puts them, whatever the move then rebinds; and a restriction from far past its end
// is one move of the clip too.
TEST_F(LoopGridTest, AFarMoveBackIsMeasuredOnceAndMadeInOneMove) {
  // One list below 2^22 units and one above it.
  for (int count : {80'000, 1'000'000}) {
    SCOPED_TRACE(count);
    Make(true, 1, 4);
    SetGlobal("view", view.get());
    SetGlobal("panel", grid->ScrollViewPanel.get());
    Count(count);
    // Five slots of 50 in a view of 200 leave 50 to scroll, so a drag amount of 1 means y = 50,
    // however far away the view was. `moves` is cleared before each measured call because
    // MoveRelative moves the clip as well. The closing ShowItemCenter brings the view back to the
    // top for the next distance.
    Run(R"(local moves = 0
           panel.onClipMove = function() moves = moves + 1 end
           for _, far in ipairs({ 70000, 100000, 3e7, 5e8 }) do
             view:MoveRelative(Vector3(0, -far, 0))
             moves = 0
             view:SetDragAmount(0, 1)
             local y = view.transform.localPosition.y
             assert(y == 50 and panel.clipOffset.y == -50, far .. ': at ' .. y)
             assert(list.CurrentFirstIndex == 1 and moves == 1, far .. ': ' .. moves .. ' moves')

             view:MoveRelative(Vector3(0, list.UserTotalNum * 50 + far, 0))
             moves = 0
             view:RestrictWithinBounds(true)
             assert(list.CurrentFirstIndex == list.MaxFirstIndex and moves == 1, far)
             list:ShowItemCenter(0, 0)
           end)");
    ASSERT_NO_FATAL_FAILURE(CheckView(count));
  }
}

// However long the list, the view goes where `CalculateIndexPosY` says, and a spring to an item
// near the view lands on it. A long list that shrinks counts from its start again.
TEST_F(LoopGridTest, ShowsAnItemWhereItsPositionSaysOnAListOfAnyLength) {
  Make(true, 1, 4);
  SetGlobal("view", view.get());
  Count(100'000'000);
  Run(R"(for _, case in ipairs({ { 99999999, 0 }, { 5000, 3.5 }, { 70000000, -20 }, { 2000, 0 },
                                 { 99990000, 0 }, { 50, 0 }, { 1300, 0 }, { 99999999, 1e6 } }) do
           local index, offset = case[1], case[2]
           local y = list:CalculateIndexPosY(index, offset)
           list:ShowItemCenter(index, offset)
           assert(view.transform.localPosition.y == y, index .. ': ' .. y)
           assert(list:CalculateIndexPosY(index, offset) == y, index)
         end
         -- An offset that takes the view far from the item moves the origin with it.
         for i = 1, 300 do
           local index, offset = i * 333331 % 100000000, ({ 40000, -40000, 70000 })[i % 3 + 1]
           list:ShowItemCenter(index, offset)
           local y = view.transform.localPosition.y
           assert(y == list:CalculateIndexPosY(index, offset), index .. ', ' .. offset .. ': ' .. y)
         end
         list:ShowItemCenter(70000000, 0)
         view:SpringTo(Vector3(0, list:CalculateIndexPosY(70000500, 0), 0), 8)
         step(200)
         assert(list.CurrentFirstIndex == 70000498, list.CurrentFirstIndex))");
  ASSERT_NO_FATAL_FAILURE(CheckView(100'000'000));
  EXPECT_NE(view->origin(), glm::dvec2(0));

  // 80,000 rows are 4,000,000 units, below 2^22, so the origin returns to zero and the local
  // position alone gives the last view, 80,000 - 4 lines down.
  list->ChangeCount(80'000);
  EXPECT_EQ(view->origin(), glm::dvec2(0));
  EXPECT_EQ(Eval<float>("view.transform.localPosition.y"), 79'996 * kCell);
  ASSERT_NO_FATAL_FAILURE(CheckView(80'000));
}

// Each row is numbered by its index's last two digits, so rows near the top look like those at the
// end of a list of 100,000,000, and must be drawn alike, but for rounding in the last bit of a
// colour.
TEST_F(LoopGridTest, RowsAtTheEndOfAHugeListAreDrawnAsSharpAsAtItsTop) {
  grid = &Add<VerticalLoopGridControl>("List");
  size = {200, 4 * kCell};
  grid->Grid = &MakeParts(*grid, size, {size.x, kCell}).AddComponent<UIGrid>();
  grid->Grid->cellWidth = size.x;
  grid->Grid->cellHeight = kCell;
  grid->Grid->maxPerLine = 1;
  // The label goes on the item that the slots are copied from, so each slot has its own "Number"
  // for the script to find.
  auto& label = UITools::AddWidget<UILabel>(*grid->ItemGameObject);
  label.object().SetName("Number");
  label.SetPivot(UIPivot::TopLeft);
  label.transform().SetLocalPosition({10, -10, 0});
  label.SetDimensions(180, 30);
  label.SetFontSize(24);
  label.SetColor({0, 0, 0});
  // Replaces the `fill` that MakeParts defined, so it has to come after MakeParts and before
  // Count, which passes on whatever `fill` is by then.
  Run(R"(function fill(item, index)
           item.name = tostring(index)
           item:GetComponent(UITexture).color = index % 2 == 0 and '#F0C0C0' or '#C0D0F0'
           item:FindChild('Number'):GetComponent(UILabel).text = 'Row ' .. index % 100
         end)");
  Count(100'000'000);

  // Rounded to whole pixels, so the loops below index the picture exactly.
  Vector2 corner = glm::round(ToScreen({-size.x / 2, -size.y / 2}));
  Rect shown{corner.x, corner.y, size.x, size.y};
  auto view_at = [&](int item_index, float moved) {
    Run(fmt::format("list:ShowItemCenter({}, 0)", item_index));
    view->MoveRelative({0, moved, 0});
    Step();
    Picture picture = TakePicture();
    // Enough black pixels prove that the numbers are drawn; two blank pictures would otherwise
    // count as alike.
    EXPECT_GT(picture.Count({0, 0, 0}, shown, 0.2f), 300);
    return picture;
  };
  for (float moved : {0.0f, -1.0f, -26.0f}) {
    SCOPED_TRACE(moved);
    Picture top = view_at(98, moved), end = view_at(99'999'999, moved);
    // Either upward move, by 1 or by 26, uncovers part of one more line, hence one less.
    ASSERT_EQ(Eval<int>("list.CurrentFirstIndex"), 99'999'996 - (moved < 0));
    int unlike = 0;
    for (int y = int(shown.y); y < int(MaxOf(shown).y); ++y) {
      for (int x = int(shown.x); x < int(MaxOf(shown).x); ++x) {
        unlike += !testing::Value(end.At(x, y), IsColor(top.At(x, y), 0.01f));
      }
    }
    EXPECT_EQ(unlike, 0);
  }
}

TEST_F(LoopGridTest, FillsAndCentresAWiderPanelAndFollowsItsResizing) {
  Make(true, 2, 4);
  // Wider than the 2 cells that Make was given: 230 / 50 allows 4 per line. These take up 200, so
  // centred they start at -100.
  grid->ScrollViewPanel->SetRect(0, 0, 230, 200);
  UIWidget& column = grid->Grid->object().AddComponent<UIWidget>();
  column.SetPivot(UIPivot::TopLeft);
  column.SetAnchors({UIEdgeAnchor{{}, 0, 0}, {}, UIEdgeAnchor{{}, 0, kCell}, {}});
  Count(100);
  EXPECT_EQ(grid->shape().MaxPerLine, 4);
  EXPECT_THAT(ShownItems()[0].rect, IsRect(-100, 50, kCell, kCell));

  view->MoveRelative({0, 3 * kCell, 0});
  // CheckView works from `size`, so it must follow the panel. 300 / 50 = 6 per line in five lines
  // of slots make the 30 items.
  size.x = 300;
  grid->ScrollViewPanel->SetRect(0, 0, size.x, size.y);
  column.SetAnchors({UIEdgeAnchor{{}, 0, 0}, {}, UIEdgeAnchor{{}, 0, kCell}, {}});
  Run("list:ResetView(); step(3)");
  EXPECT_EQ(list->Items().size(), 30u);
  CheckView(100);
}

TEST_F(LoopGridTest, ABadSetUpIsLoggedAndMakesNoSlots) {
  // Each fault is put into a fresh list before it is given a count, and must leave its own message
  // and no slots. An item that contains the list would be copied with the list inside it.
  const std::pair<const char*, const char*> cases[] = {
      {"list.Grid.cellHeight = 0", "needs a cell size"},
      {"list.Grid.maxPerLine = 0", "needs a cell size"},
      {"list.VisibleLine = 2e9", "slots"},
      {"list.Grid = nil", "lacks its"},
      {"list.ItemGameObject = SceneObject.Find('UIRoot')", "inside its own item"},
      {"list.Grid.arrangement = 'Vertical'", "Vertical UnSupported Grid Vertical"},
      {"list.ScrollView.movement = 'Horizontal'", "Horizontal UnSupported Grid Horizontal"},
      {"list.ScrollView.movement = 'Unrestricted'", "ScrollView.movement......Unrestricted"}};
  for (auto [fault, error] : cases) {
    Make(true, 1, 4);
    Run(fault);
    Count(10);
    EXPECT_TRUE(TakeError(error)) << fault;
    EXPECT_THAT(list->Items(), testing::IsEmpty()) << fault;
  }
}

TEST_F(LoopGridTest, ACountGivenWhileHiddenShowsLater) {
  Make(true, 1, 4);
  list->object().SetActive(false);
  Count(10);
  list->object().SetActive(true);
  Step(3);
  // Four rows in view and one spare.
  EXPECT_EQ(ShownIndices(), Range(1, 5));

  // Shown again, it is where it was: the layout does not place the items anew.
  view->MoveRelative({0, 3 * kCell, 0});
  list->object().SetActive(false);
  list->object().SetActive(true);
  Step(3);
  CheckView(10);
}

TEST_F(LoopGridTest, SurvivesWhatItsScriptDoes) {
  Make(true, 2, 4);
  Count(100);
  // Refills the list with a callback that interferes. The -1 keeps the present count, as the
  // checks for 100 below show. `fill` runs before the action, so an item is already named when the
  // action fails or changes the list; the move of 300 makes the view rebind slots.
  Run(R"(function meddle(action)
           list:InitScroll(-1, function(item, index) fill(item, index); action(index) end)
           list.ScrollView:MoveRelative(Vector3(0, 300, 0))
         end)");

  // An error for item 15 is logged and must not stop the other items from being filled.
  Run("meddle(function(index) assert(index ~= 15, 'no such find') end)");
  EXPECT_TRUE(TakeError("no such find"));
  CheckView(100);

  // The count drops to 21 in the middle of filling, after which no index beyond the new total may
  // be asked for.
  Run("meddle(function(index) assert(index <= list.UserTotalNum); list:ChangeCount(21) end)");
  Step(3);
  CheckView(21);

  Count(100);
  // The list is destroyed from within its own callback, and the steps afterwards must not touch
  // it.
  Run("meddle(function() Object.DestroyNow(list.sceneObject) end)");
  EXPECT_FALSE(list);
  Step(3);
}

TEST_F(LoopGridTest, ChildViewsFollowInProportionEvenInACircle) {
  Make(true, 1, 4);
  LoopScrollView& child = Add<LoopScrollView>("Child");
  child.momentumAmount = 0.5f;
  // The two views name each other, so a move that was passed on without end would never settle. 40
  // reaches the child as 40 * 0.5 = 20 and does not come back.
  child.ChildScrolls = {view};
  view->ChildScrolls = {&child};
  Count(40);
  view->MoveRelative({0, 40, 0});
  EXPECT_THAT(scrolled(), IsAt(0, 40));
  EXPECT_THAT(child.transform().local_position(), IsAt(0, 20));

  // Back from far, the view moves more exactly than one float says, and the child as exactly.
  view->MoveRelative({0, 5e8f, 0});
  // Floats near 5e8 are 32 apart, so exact results of 1800 and 900 need the move to be passed on
  // with more precision than that.
  view->SetDragAmount(0, 0);
  EXPECT_EQ(scrolled().y, 36 * kCell);
  EXPECT_EQ(child.transform().local_position().y, 18 * kCell);
}

}  // namespace
}  // namespace skiff
