#include <fmt/core.h>

#include <filesystem>
#include <random>

#include "engine/base/files.h"
#include "support/paths.h"

#include "ui/lists/list_fixture.h"
#include "ui/lists/vertical_loop_table_control.h"

namespace skiff {
namespace {

class LoopTableTest : public ListTest {
 protected:
  static constexpr float kGap = 10;
  static constexpr float kTop = 150;  // of the view; its bottom is as far below the middle

  // Items are 40 to 120 high unless `heights` says otherwise, and their pivots differ.
  LoopTableTest() {
    table = &Add<VerticalLoopTableControl>("List");
    table->Table = &MakeParts(*table, {200, 2 * kTop}, {200, 40}).AddComponent<UITable>();
    table->Table->transform().SetLocalPosition({-100, kTop + kGap, 0});
    table->Table->padding = {0, kGap};
    table->ItemMinLength = 40;
    Run(R"(heights = {}
           function height(index) return heights[index] or 40 + index * 7 % 5 * 20 end
           function fill(item, index)
             assert(index <= list.UserTotalNum)
             item.name = tostring(index)
             local widget = item:GetComponent(UITexture)
             widget.pivot = ({ "TopLeft", "Left", "BottomLeft" })[index % 3 + 1]
             widget.height = height(index)
           end)");
  }

  // The items are a run that covers the view, or else ends the list, each exactly a gap below the
  // one before where the table places them. On the screen, the view's place rounds them.
  void CheckView(int count) {
    std::vector<Shown> shown = ShownItems();
    ASSERT_EQ(int(shown.size()), std::min(count, list->InitTotalCount()));
    for (size_t i = 0; i < shown.size(); ++i) {
      ASSERT_NEAR(shown[i].rect.height, Eval<float>(fmt::format("height({})", shown[i].index)),
                  0.1);
      if (i == 0) continue;
      ASSERT_EQ(shown[i].index, shown[i - 1].index + 1);
      ASSERT_NEAR(shown[i - 1].rect.y - MaxOf(shown[i].rect).y, kGap, 0.1) << shown[i].index;
      ASSERT_EQ(InTable(shown[i - 1]).y - MaxOf(InTable(shown[i])).y, kGap) << shown[i].index;
    }
    if (shown.empty()) return;
    ASSERT_LE(shown.back().index, count);
    ASSERT_TRUE(shown.front().index == 1 || MaxOf(shown.front().rect).y >= kTop);
    ASSERT_TRUE(shown.back().index == count || shown.back().rect.y <= -kTop);
  }

  Rect InTable(const Shown& shown) const {
    SceneObject& item = table->Table->transform().Find(std::to_string(shown.index))->object();
    return item.GetComponent<UIWidget>()->RectIn(&table->Table->transform());
  }

  Ref<VerticalLoopTableControl> table;
};

TEST_F(LoopTableTest, TheViewIsFilledWithTheRightItemsWhateverHappens) {
  int count = 200;
  Count(count);
  EXPECT_EQ(list->InitTotalCount(), 8);

  std::mt19937 random(7);
  auto between = [&](int low, int high) { return low + int(random() % unsigned(high - low + 1)); };
  for (int round = 0; round < 2000; ++round) {
    int action = between(0, 9);
    SCOPED_TRACE(fmt::format("round {}, action {}", round, action));
    if (action < 4) {
      view->MoveRelative({0, between(-150, 200), 0});
    } else if (action == 4) {
      view->MoveRelative({0, between(-3000, 3000), 0});
    } else if (action == 5) {
      view->currentMomentum = {0, between(-5000, 5000), 0};
      Step(between(1, 10));
    } else if (action == 6) {
      list->ChangeCount(count += between(0, 3));
    } else if (action == 7 && between(0, 2) == 0) {
      list->ChangeCount(count = between(0, between(0, 1) ? 10 : 300));
    } else if (int slot = between(1, 8); action == 8 && slot <= count) {
      Run(fmt::format(R"(local index = list.ItemsObjPos[{0}] + 1
                         heights[index] = {1}
                         fill(list.Items[{0}], index)
                         list:RefreshLayout({2}))",
                      slot, between(20, 100) * 2, between(0, 1) ? std::to_string(slot) : ""));
    } else if (action == 9) {
      Run(fmt::format("heights[{}] = {}", between(1, count + 1), between(20, 100) * 2));
      list->ChangeCount(count);
    }
    ASSERT_NO_FATAL_FAILURE(CheckView(count));
  }
  EXPECT_EQ(table->Table->transform().children().size(), 8u);
}

// So far down that a float holds no fraction and not even every unit, the items still follow each
// other exactly, all the way to the last one, under a finger too, and back up to the first.
TEST_F(LoopTableTest, StaysExactFarDownAHugeList) {
  Run("function height(index) return heights[index] or 400 + index * 7 % 5 * 200 end");
  int count = 60'000;
  Count(count);
  auto travel = [&](float step, int until) {
    while (std::ranges::count(ShownIndices(), until) == 0) {
      view->MoveRelative({0, step, 0});
      ASSERT_NO_FATAL_FAILURE(CheckView(count));
    }
  };
  ASSERT_NO_FATAL_FAILURE(travel(150'000, count));
  view->RestrictWithinBounds(true);
  ASSERT_NO_FATAL_FAILURE(CheckView(count));
  EXPECT_NEAR(ShownItems().back().rect.y, -kTop, 0.01);
  Drag({0, -60}, {0, 60});
  StepFor(2);
  ASSERT_NO_FATAL_FAILURE(CheckView(count));
  EXPECT_NEAR(ShownItems().back().rect.y, -kTop, 0.01);

  for (float step : {-1.0f, -0.25f, -3000.0f, 1.5f}) {
    view->MoveRelative({0, step, 0});
    ASSERT_NO_FATAL_FAILURE(CheckView(count)) << step;
  }
  Flick({0, 60}, {0, -60});
  StepFor(1);
  ASSERT_NO_FATAL_FAILURE(CheckView(count));
  list->ChangeCount(count += 5);
  ASSERT_NO_FATAL_FAILURE(CheckView(count));

  ASSERT_NO_FATAL_FAILURE(travel(-150'000, 1));
  view->RestrictWithinBounds(true);
  Drag({0, 60}, {0, -60});
  StepFor(2);
  ASSERT_NO_FATAL_FAILURE(CheckView(count));
  EXPECT_NEAR(MaxOf(ShownItems().front().rect).y, kTop, 0.01);
  list->ChangeCount(count - 1);
  EXPECT_THAT(scrolled(), IsAt(0, 0));
}

// The sample chat's way to its last line, which nobody knows until the lines before it are
// measured: far past the end, then back. It rests exactly there, however long the list, and
// whether or not its content spans 2^22 units.
TEST_F(LoopTableTest, ComesToRestExactlyAtTheEndOfAListMovedFarPastIt) {
  Run(R"(function show_last_line()
           list.ScrollView:MoveRelative(Vector3(0, list.UserTotalNum * 400, 0))
           list.ScrollView:SetDragAmount(0, 1)
         end)");
  const char* as_before = "function height(index) return 40 + index * 7 % 5 * 20 end";
  const std::pair<int, const char*> cases[] = {
      {200, as_before},
      {20'000, as_before},
      {60'000, as_before},
      {60'000, "function height() return 40 end"},
      {60'000, "function height(index) return 40 + index % 2 * 42 end"},
      {100'000, "function height() return 40 end"},
      {300'000, as_before},
      {1'000'000, as_before},
  };
  for (auto [count, heights] : cases) {
    SCOPED_TRACE(fmt::format("{} lines {}", count, heights));
    Run(heights);
    Count(count);
    Run("show_last_line()");
    ASSERT_NO_FATAL_FAILURE(CheckView(count));
    EXPECT_EQ(ShownItems().back().index, count);
    EXPECT_NEAR(ShownItems().back().rect.y, -kTop, 0.01);
    EXPECT_EQ(Eval<float>("list.ScrollView.dragAmount.y"), 1);
    // A line that arrives is shown as the chat does it.
    list->ChangeCount(++count);
    Run("show_last_line()");
    Step();
    ASSERT_NO_FATAL_FAILURE(CheckView(count));
    EXPECT_EQ(ShownItems().back().index, count);
    EXPECT_NEAR(ShownItems().back().rect.y, -kTop, 0.01);
  }
}

// However far one move goes, up or down, by a script or a drag amount, and from wherever the view
// is, the items that it brings into view stand as near moves would put them: each exactly a gap
// below the one before, and from the top, where moves of 50,000 units show them, and the view is
// as free to move on. Tall items make the moves cheap; the places are as far.
TEST_F(LoopTableTest, ItemsKeepTheirPlacesAfterAMoveOfAnyLength) {
  Run(R"(function move(y) list.ScrollView:MoveRelative(Vector3(0, y, 0)) end
         function near(y)
           local step = y < 0 and -5e4 or 5e4
           for _ = 1, math.floor(y / step) do move(step) end
           if y % step ~= 0 then move(y % step) end
         end)");
  const char* as_before = "function height(index) return 40 + index * 7 % 5 * 20 end";
  const char* tall = "function height(index) return 2000 + index * 7 % 5 * 1000 end";
  const char* taller = "function height(index) return 20000 + index * 7 % 5 * 10000 end";
  struct Case {
    int count;
    const char* heights;
    const char* moves;
    const char* as_near = nullptr;  // what gets there by near moves
  };
  const Case cases[] = {
      {1'000'000, as_before, "move(4e7)", "near(4e7)"},
      {1'000'000, as_before, "move(0.5); move(4e7)", "near(4e7 + 0.5)"},
      {1'000'000, tall, "move(7e4)", "near(7e4)"},
      {1'000'000, tall, "move(3e6 + 0.5)", "near(3e6 + 0.5)"},
      {1'000'000, tall, "move(6.5e7)", "near(6.5e7)"},
      {1'000'000, tall, "near(8e7); move(-5e7)", "near(8e7); near(-5e7)"},
      {100'000, tall, "move(1e9); list.ScrollView:SetDragAmount(0, 0)"},
      {10'000'000, tall, "move(12345); move(6.4e8)", "near(6.4e8 + 12345)"},
      {100'000'000, taller, "move(3e9)", "near(3e9)"},
      {100'000'000, taller, "move(3e9); move(3e9); move(-1e9)", "near(6e9); near(-1e9)"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(fmt::format("{} lines, {}", test.count, test.moves));
    Run(test.heights);
    Count(test.count);
    Run(test.moves);
    ASSERT_NO_FATAL_FAILURE(CheckView(test.count));
    if (!test.as_near) continue;
    std::vector<Shown> there = ShownItems();
    bool restricted = view->restrictWithinPanel;
    Count(test.count);
    Run(test.as_near);
    std::vector<Shown> near = ShownItems();
    EXPECT_EQ(restricted, view->restrictWithinPanel);
    ASSERT_EQ(near.size(), there.size());
    for (size_t i = 0; i < near.size(); ++i) {
      EXPECT_EQ(there[i].index, near[i].index);
      EXPECT_EQ(there[i].rect, near[i].rect) << there[i].index;
    }
  }
}

// Far past an end, SetDragAmount measures the items that are there and moves once: the item at
// that end of them ends at the edge of the view, whatever the move then recycles.
TEST_F(LoopTableTest, AFarDragAmountMovesOnceToWhereItMeasured) {
  int moves = 0;
  table->ScrollViewPanel->onClipMove = [&](UIPanel&) { ++moves; };
  const std::pair<int, float> cases[] = {{2'000, 1e6f},  {2'000, 5e7f},   {2'000, -1e6f},
                                         {60'000, 5e7f}, {60'000, -1e6f}, {60'000, -5e7f}};
  for (auto [count, far] : cases) {
    SCOPED_TRACE(fmt::format("{} lines, moved by {}", count, far));
    Count(count);
    bool past_end = far > 0;
    view->MoveRelative({0, far, 0});
    std::vector<Shown> there = ShownItems();
    int measured = past_end ? there.front().index : there.back().index;
    moves = 0;
    Run(fmt::format("list.ScrollView:SetDragAmount(0, {})", past_end ? 0 : 1));
    EXPECT_EQ(moves, 1);
    ASSERT_NO_FATAL_FAILURE(CheckView(count));
    std::vector<Shown> shown = ShownItems();
    auto item = std::ranges::find(shown, measured, &Shown::index);
    ASSERT_NE(item, shown.end());
    EXPECT_NEAR(past_end ? MaxOf(item->rect).y : item->rect.y, past_end ? kTop : -kTop, 0.01);
  }
}

// Items without height never fill the view, so a move goes through some thousands of them and
// leaves the rest for the next one.
TEST_F(LoopTableTest, ItemsWithoutHeightHoldUpAMoveOnlySoLong) {
  table->Table->padding = {0, 0};
  Run("function height() return 0 end");
  Count(1'000'000);
  Run("fills = 0; list:InitScroll(-1, function(...) fills = fills + 1; fill(...) end)");
  view->MoveRelative({0, 500, 0});
  EXPECT_EQ(Eval<int>("fills"), 10'000);
  view->MoveRelative({0, 1, 0});
  EXPECT_EQ(Eval<int>("fills"), 20'000);
}

// On a table that spans less than 2^22 units, the view's place and its clip offset count from the
// table's start, and each move is seen as it is; also once it has been counted anew after it was
// seen to be longer.
TEST_F(LoopTableTest, ScriptsSeePlacesFromTheStartOfATableShorterThan2To22) {
  SetGlobal("view", view.get());
  SetGlobal("panel", table->ScrollViewPanel.get());
  for (bool was_long : {false, true}) {
    SCOPED_TRACE(was_long ? "counted anew" : "counted once");
    if (was_long) {
      Count(1'000'000);
      view->MoveRelative({0, 100, 0});
    }
    Count(40'000);
    Run(R"(local last, moves = panel.clipOffset.y, 0
         panel.onClipMove = function()
           local now = panel.clipOffset.y
           assert(now - last == -100, 'moved by ' .. now - last)
           last, moves = now, moves + 1
         end
         for _ = 1, 30000 do view:MoveRelative(Vector3(0, 100, 0)) end
         panel.onClipMove = nil
         assert(moves == 30000 and view.transform.localPosition.y == 3000000)
         local saved = view.transform.localPosition
         view:MoveRelative(Vector3(0, -2999000.5, 0))
         assert(view.transform.localPosition.y == 999.5 and panel.clipOffset.y == -999.5)
         view:MoveRelative(saved - view.transform.localPosition)
         assert(view.transform.localPosition.y == 3000000 and panel.clipOffset.y == -3000000))");
    ASSERT_NO_FATAL_FAILURE(CheckView(40'000));
    EXPECT_EQ(view->origin(), glm::dvec2(0));
  }
}

TEST_F(LoopTableTest, GrowsInPlaceAndShrinksBackToTheTop) {
  Run("list:InitScroll(3, fill); list:ResetCount(0)");
  Step(3);
  EXPECT_EQ(list->Items().size(), 8u);
  list->ChangeCount(1);
  EXPECT_NEAR(MaxOf(ShownItems().at(0).rect).y, kTop, 0.1);

  list->ChangeCount(50);
  view->MoveRelative({0, 1000, 0});
  std::vector<int> before = ShownIndices();
  list->ChangeCount(60);
  EXPECT_EQ(ShownIndices(), before);
  EXPECT_THAT(scrolled(), IsAt(0, 1000));
  list->ChangeCount(59);
  EXPECT_EQ(ShownIndices(), Range(1, 8));
  EXPECT_THAT(scrolled(), IsAt(0, 0));
}

TEST_F(LoopTableTest, LinesThatArriveWhileItIsHiddenAreMeasuredWhenItShows) {
  list->ItemGameObject = &Build(R"({"active": false, "components": [
      {"type": "UILabel", "width": 200, "overflowMethod": "ResizeHeight"}]})");
  Run(R"(function fill(item, index)
           item.name = tostring(index)
           item:GetComponent(UILabel).text = string.rep("ahoy\n", index % 3 + 2) .. "there"
         end)");
  Count(1);
  list->object().SetActive(false);
  list->ChangeCount(4);
  Step(3);
  list->object().SetActive(true);
  Step(3);

  std::vector<Shown> shown = ShownItems();
  ASSERT_EQ(shown.size(), 4u);
  for (size_t i = 1; i < shown.size(); ++i) {
    EXPECT_NEAR(shown[i - 1].rect.y - MaxOf(shown[i].rect).y, kGap, 1.1) << i;
  }
}

TEST_F(LoopTableTest, SpringsBackToTheTopOfAFirstItemThatGrew) {
  Run("heights[1] = 100");
  Count(50);
  Run("heights[1] = 140; fill(list.Items[1], 1); list:RefreshLayout()");
  EXPECT_THAT(view->OriginalLocalPos, IsAt(0, -40));
  Drag({0, 100}, {0, -100});
  StepFor(2);
  EXPECT_NEAR(MaxOf(ShownItems().front().rect).y, kTop, 0.1);

  list->ResetCount(50);
  EXPECT_THAT(view->OriginalLocalPos, IsAt(0, 0));
}

TEST_F(LoopTableTest, SpringsBackFromItsEndEvenWhenTheFingerHasTurned) {
  Count(20);
  view->MoveRelative({0, 5000, 0});
  view->RestrictWithinBounds(true);
  Pull({0, -100}, {0, 100});
  MoveMouse({0, 90});
  StepFor(1);
  Release();
  StepFor(2);
  EXPECT_EQ(ShownItems().back().index, 20);
  EXPECT_NEAR(ShownItems().back().rect.y, -kTop, 0.1);
}

TEST_F(LoopTableTest, AnItemThatAsksForLayoutAsItIsFilledMovesNoOther) {
  Count(50);
  view->MoveRelative({0, 1000, 0});
  Run("list:InitScroll(-1, function(item, i, slot) fill(item, i); list:RefreshLayout(slot) end)");
  view->MoveRelative({0, -1000, 0});
  CheckView(50);
  EXPECT_EQ(ShownItems().front().index, 1);
  EXPECT_NEAR(MaxOf(ShownItems().front().rect).y, kTop, 0.1);
}

TEST_F(LoopTableTest, NeedsALeastHeightAndKnowsItsSlots) {
  table->ItemMinLength = 0;
  Count(10);
  EXPECT_TRUE(TakeError("ItemMinLength == 0。"));
  EXPECT_THAT(list->Items(), testing::IsEmpty());
  EXPECT_THAT(ErrorOf("list:RefreshLayout(1)"), testing::HasSubstr("no such slot"));
}

TEST_F(LoopTableTest, SurvivesWhatItsScriptDoes) {
  Count(30);
  Run(R"(function meddle(action)
           list:InitScroll(-1, function(item, index) fill(item, index); action(index) end)
           list.ScrollView:MoveRelative(Vector3(0, 1500, 0))
         end)");

  Run("meddle(function(index) assert(index ~= 12, 'no such line') end)");
  EXPECT_TRUE(TakeError("no such line"));
  CheckView(30);

  Run("meddle(function(index) if index == 30 then list:ChangeCount(90) end end)");
  CheckView(90);
  Run("meddle(function(index) if index == 45 then list:ChangeCount(5) end end)");
  CheckView(5);

  Run("list:ChangeCount(30); meddle(function() list:ChangeCount(list.UserTotalNum + 1) end)");
  Step(3);
  CheckView(list->UserTotalNum);

  Run("meddle(function() Object.DestroyNow(list.sceneObject) end)");
  EXPECT_FALSE(list);
  Step(3);
}

TEST_F(LoopTableTest, SurvivesAScriptThatDestroysItDuringAFarMove) {
  Count(30);
  Run(R"(list:InitScroll(-1, function(item, index)
           fill(item, index)
           if index == 20 then Object.DestroyNow(list.sceneObject) end
         end)
         list.ScrollView:MoveRelative(Vector3(0, 0.5, 0))
         list.ScrollView:MoveRelative(Vector3(0, 1e5, 0)))");
  EXPECT_FALSE(list);
  Step(3);
}

// The sample's chat, with as many lines as a long evening brings, shown at its last line as the
// chat does it: its bubbles stand exactly its gap apart, on the screen too.
class SampleChatTest : public ListTest {
 protected:
  SampleChatTest() {
    for (std::string folder : {"/Atlas", "/Font", "/Texture"}) {
      std::filesystem::copy(SourcePath("sample/game/assets") + folder,
                            Host::Current().package_folder + "/resources" + folder,
                            std::filesystem::copy_options::recursive);
    }
    SceneObject& chat = Build(ReadFile(SourcePath("sample/game/assets/UI/Chat.prefab")),
                              [](const std::string& path) { return Resources::Load(path); });
    list = chat.transform().Find("Card/Lines")->object().GetComponent<VerticalLoopTableControl>();
    SetGlobal("list", list.get());
  }

  // Each bubble, from the top, on the screen.
  std::vector<Rect> Bubbles() const {
    std::vector<std::pair<int, Rect>> bubbles;
    for (SceneObject* item : list->Items()) {
      if (!item || !item->active()) continue;
      auto* bubble = item->transform().Find("Bubble")->object().GetComponent<UIWidget>();
      bubbles.emplace_back(std::stoi(item->name()), bubble->RectIn(&root->transform()));
    }
    std::ranges::sort(bubbles, {}, &std::pair<int, Rect>::first);
    std::vector<Rect> rects;
    for (const auto& bubble : bubbles) rects.push_back(bubble.second);
    return rects;
  }
};

TEST_F(SampleChatTest, ItsLastLinesStandTheirGapApartInAHugeHistory) {
  Run(R"(local said = {
           "Has anyone seen my anchor?",
           "Found it #2#2#2",
           "Try your bag, somewhere near #Gitem 76543#n. I went through mine last night: fourteen "
             .. "thousand fish, as many shells, and more bottles than I care to explain #1",
           "#RRed#n sky at night, #Bsailor's#n #Ydelight#n #4",
         }
         function fill(item, index)
           item.name = tostring(index)
           item:FindChild("Sender"):GetComponent(UILabel).text = "Sailor " .. index
           item:FindChild("Text"):GetComponent(EmojiAnimationController)
             :SetEmojiText(said[index * 7 % #said + 1])
         end
         list:SetInitCallBack(function()
           list.ScrollView:MoveRelative(Vector3(0, list.UserTotalNum * 400, 0))
           list.ScrollView:SetDragAmount(0, 1)
         end)
         list:InitScroll(300000, fill))");
  Step(4);
  std::vector<Rect> bubbles = Bubbles();
  ASSERT_GE(bubbles.size(), 4u);
  EXPECT_EQ(*std::ranges::max_element(list->ItemsObjPos()), 299'999);
  for (size_t i = 1; i < bubbles.size(); ++i) {
    EXPECT_NEAR(bubbles[i - 1].y - MaxOf(bubbles[i]).y, 8, 0.01) << i;
  }
  float view_bottom = list->ScrollViewPanel->RectIn(&root->transform()).y;
  EXPECT_NEAR(bubbles.back().y, view_bottom, 0.01);
  TakePicture();
}

}  // namespace
}  // namespace skiff
