#include <fmt/core.h>

#include <random>

#include "ui/lists/horizontal_loop_grid_control.h"
#include "ui/lists/list_fixture.h"
#include "ui/lists/vertical_loop_grid_control.h"

namespace skiff {
namespace {

using Movement = UIScrollView::Movement;

class LoopGridTest : public ListTest {
 protected:
  static constexpr float kCell = 50;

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
    ASSERT_THAT(grid->ScrollViewPanel->RectIn(&root->transform()),
                IsRect(-size.x / 2, -size.y / 2, size.x, size.y));
    float start = vertical ? scrolled().y : -scrolled().x;
    float end = start + (vertical ? size.y : size.x);

    std::vector<Shown> shown = ShownItems();
    for (const Shown& item : shown) {
      ASSERT_LE(item.index, count);
      Vector2 cell((item.index - 1) % per_line, (item.index - 1) / per_line);
      if (!vertical) std::swap(cell.x, cell.y);
      Vector2 at = scrolled() + Vector2(cell.x * kCell - size.x / 2, size.y / 2 - cell.y * kCell);
      ASSERT_THAT(item.rect, IsRect(at.x, at.y - kCell, kCell, kCell)) << item.index;
    }
    int last = std::min(count, int(std::ceil(end / kCell)) * per_line);
    for (int index = std::max(int(start / kCell), 0) * per_line + 1; index <= last; ++index)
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
  size_t slots = list->Items().size();
  Vector3 onwards = vertical ? kUp : -kRight;

  std::mt19937 random(7);
  auto between = [&](int low, int high) { return low + int(random() % unsigned(high - low + 1)); };
  for (int round = 0; round < 1500; ++round) {
    int action = between(0, 9);
    SCOPED_TRACE(fmt::format("round {}, action {}", round, action));
    if (action < 4) {
      view->MoveRelative(onwards * float(between(-120, 160)));
    } else if (action == 4) {
      view->MoveRelative(onwards * float(between(-2000, 2000)));
    } else if (action == 5) {
      Run(fmt::format("list:ShowItemCenter({}, 0)", between(-5, count + 5)));
    } else if (action == 6) {
      grid->ShoveRelative(onwards * float(between(-5000, 5000)));
      Step(between(1, 10));
    } else if (action == 7) {
      list->ChangeCount(count = std::max(count + between(-12, 12), 0));
    } else if (action == 8) {
      list->ChangeCount(count = between(0, between(0, 1) ? 20 : 900));
    } else if (between(0, 3) == 0) {
      Count(count = between(0, 900));
    }
    ASSERT_NO_FATAL_FAILURE(CheckView(count));
  }
  EXPECT_EQ(grid->Grid->transform().children().size(), slots);
}

INSTANTIATE_TEST_SUITE_P(, LoopGridRunTest,
                         testing::Values(Layout{true, 1, 4}, Layout{true, 3, 3.5f},
                                         Layout{false, 1, 2.5f}, Layout{false, 4, 5}),
                         [](const auto& run) {
                           return fmt::format("{}{}", run.param.vertical ? "Rows" : "Columns",
                                              run.param.per_line);
                         });

TEST_F(LoopGridTest, RefillsOnlyTheLinesThatLeftAndEndsOnAPartialOne) {
  Make(true, 3, 2);
  Run("ready = 0; list:SetInitCallBack(function() ready = ready + 1 end)");
  Run("list:InitScroll(99, fill); step(2); list:ResetCount(50)");
  Count(10);
  Run(R"(assert(#list.Items == 9 and list.InitTotalCount == 9 and list.MaxFirstIndex == 1)
         assert(ready == 1 and list.HasInit); fills = 0)");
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
  Run("list:ShowItemCenter(30)");
  EXPECT_THAT(scrolled(), IsAt(-26 * kCell, 0));
  EXPECT_EQ(ShownIndices(), Range(27, 31));
}

TEST_F(LoopGridTest, SpringsBackFromBothEndsAndGlidesBetweenThem) {
  Make(true, 1, 4);
  Count(40);
  Drag({0, 80}, {0, -80});
  StepFor(2);
  EXPECT_THAT(scrolled(), IsAt(0, 0));

  Flick({0, -80}, {0, 80});
  StepFor(3);
  EXPECT_GT(scrolled().y, 300);
  CheckView(40);

  grid->ShoveRelative({0, 20'000, 0});
  StepFor(4);
  EXPECT_THAT(scrolled(), IsAt(0, 36 * kCell));
}

TEST_F(LoopGridTest, ComesToRestAtTheEndOfAVeryLongList) {
  Make(true, 1, 4);
  Count(100'000);
  Run("list:ShowItemCenter(100000, 0); list.ScrollView.onStoppedMoving = function() rests = 1 end");
  Drag({0, -80}, {0, 80});
  StepFor(3);
  EXPECT_THAT(scrolled(), IsAt(0, 99'996 * kCell));
  EXPECT_EQ(Eval<int>("rests or 0"), 1);
}

TEST_F(LoopGridTest, FillsAndCentresAWiderPanelAndFollowsItsResizing) {
  Make(true, 2, 4);
  grid->ScrollViewPanel->SetRect(0, 0, 230, 200);
  UIWidget& column = grid->Grid->object().AddComponent<UIWidget>();
  column.SetPivot(UIPivot::TopLeft);
  column.SetAnchors({UIEdgeAnchor{{}, 0, 0}, {}, UIEdgeAnchor{{}, 0, kCell}, {}});
  Count(100);
  EXPECT_EQ(grid->shape().MaxPerLine, 4);
  EXPECT_THAT(ShownItems()[0].rect, IsRect(-100, 50, kCell, kCell));

  view->MoveRelative({0, 3 * kCell, 0});
  size.x = 300;
  grid->ScrollViewPanel->SetRect(0, 0, size.x, size.y);
  column.SetAnchors({UIEdgeAnchor{{}, 0, 0}, {}, UIEdgeAnchor{{}, 0, kCell}, {}});
  Run("list:ResetView(); step(3)");
  EXPECT_EQ(list->Items().size(), 30u);
  CheckView(100);
}

TEST_F(LoopGridTest, ABadSetUpIsLoggedAndMakesNoSlots) {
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
  Run(R"(function meddle(action)
           list:InitScroll(-1, function(item, index) fill(item, index); action(index) end)
           list.ScrollView:MoveRelative(Vector3(0, 300, 0))
         end)");

  Run("meddle(function(index) assert(index ~= 15, 'no such find') end)");
  EXPECT_TRUE(TakeError("no such find"));
  CheckView(100);

  Run("meddle(function(index) assert(index <= list.UserTotalNum); list:ChangeCount(21) end)");
  Step(3);
  CheckView(21);

  Count(100);
  Run("meddle(function() Object.DestroyNow(list.sceneObject) end)");
  EXPECT_FALSE(list);
  Step(3);
}

TEST_F(LoopGridTest, ChildViewsFollowInProportionEvenInACircle) {
  Make(true, 1, 4);
  LoopScrollView& child = Add<LoopScrollView>("Child");
  child.momentumAmount = 0.5f;
  child.ChildScrolls = {view};
  view->ChildScrolls = {&child};
  view->MoveRelative({0, 40, 0});
  EXPECT_THAT(scrolled(), IsAt(0, 40));
  EXPECT_THAT(child.transform().local_position(), IsAt(0, 20));
}

}  // namespace
}  // namespace skiff
