/*
 * Checks a set of small widgets: buttons and captions that adjust their spacing, a slider toggle,
 * a flipbook, a grid, page dots, a delayed target and static helpers. Tests build objects from
 * JSON or in code, act on them in C++ or Lua, and step the clock where a widget does its work over
 * frames. Make publishes its object as `it` for the scripts, and Places reads the resulting
 * layout.
 */
#include "engine/content/asset.h"
#include "toolkit/controls/ui_button.h"
#include "toolkit/layout/ui_grid.h"
#include "toolkit/text/ui_label.h"
#include "toolkit/ui_fixture.h"
#include "toolkit/widgets/ui_sprite.h"
#include "ui/widgets/ui_adapt_grid.h"
#include "ui/widgets/ui_delay_player.h"
#include "ui/widgets/ui_helper.h"
#include "ui/widgets/ui_page_group.h"

namespace skiff {
namespace {

class SmallWidgetsTest : public UITest {
 protected:
  // Scripts know it as `it`. Any asset is the built-in atlas.
  SceneObject& Make(std::string_view json) {
    SceneObject& made = Build(json, [this](const std::string&) { return &atlas; });
    SetGlobal("it", made);
    return made;
  }

  // Local positions on one axis, 0 for x and 1 for y, in child order. Inactive children are left
  // out, so the length also tells how many are shown.
  static std::vector<float> Places(const Component& parent, int axis) {
    std::vector<float> places;
    for (Transform* child : parent.transform().children()) {
      if (child->object().active()) places.push_back(child->local_position()[axis]);
    }
    return places;
  }

  SceneObject& atlas = *Resources::Load<SceneObject>("Built-inAssets/Atlas");
};

TEST_F(SmallWidgetsTest, ACostButtonSpacesItsNameAndReadsItsCost) {
  Make(R"({"components": [{"type": "CostButton"}], "children": [
    {"name": "NameLabel", "components": [{"type": "UILabel", "text": "买 入"}]},
    {"name": "CostLabel", "components": [{"type": "UILabel", "text": "free"}]}]})");
  // Blanks are removed and turned into spacing that depends on the characters left: 20 for two, 8
  // for three, 2 for four. A name without blanks, such as "OK", keeps the spacing it had. With
  // autoAdjust a text set directly on the label is treated the same way at the next step. A cost
  // that is no number reads as 0, and the component turns itself off on an object without its
  // labels.
  Run(R"(
    local button, name = it:GetComponent(CostButton), it:FindChild("NameLabel"):GetComponent(UILabel)
    step(1)
    assert(name.text == "买入" and name.spacingX == 20)
    name.spacingX = 5
    button.NameStr = "OK"
    assert(name.spacingX == 5)
    button.NameStr = "B u y"
    assert(name.spacingX == 8)
    button.autoAdjust, name.text = true, "Se ll"
    step(1)
    assert(button.NameStr == "Sell" and name.spacingX == 2)

    assert(button.Cost == 0 and button.CostIconSprite == "")
    button.Cost = 120
    assert(button.CostStr == "120" and button.Cost == 120)
    assert(not SceneObject.New("Bare"):AddComponent(CostButton).enabled)
  )");
}

TEST_F(SmallWidgetsTest, CaptionsOfTwoCharactersAreSpreadOut) {
  Make(R"({"children": [
    {"name": "Button", "components": [{"type": "ButtonLabelSpacingAdjust"},
                                      {"type": "UILabel", "text": "确 定", "fontSize": 24}]},
    {"name": "Tab", "components": [{"type": "VTabLabelSpacingAdjust"},
                                   {"type": "UILabel", "text": "背 包", "fontSize": 20}]}]})");
  // Two characters are spread by the font size, 24 and 20, and the tab also moves down by half of
  // it. After the change to "abc" the tab follows within a step, while the button keeps its 24
  // until ReAdjust is called.
  Run(R"(
    local button = it:FindChild("Button"):GetComponent(UILabel)
    local tab = it:FindChild("Tab"):GetComponent(UILabel)
    step(1)
    assert(button.text == "确定" and button.spacingX == 24)
    assert(tab.text == "背包" and tab.spacingY == 20 and tab.transform.localPosition.y == -10)
    button.text, tab.text = "abc", "abc"
    step(1)
    assert(button.spacingX == 24 and tab.spacingY == 0 and tab.transform.localPosition.y == -2)
    button:GetComponent(ButtonLabelSpacingAdjust):ReAdjust()
    assert(button.spacingX == 0)
  )");
}

TEST_F(SmallWidgetsTest, AClickFlipsASliderToggle) {
  // The anchor puts the thumb at the left end once. If it ran every frame, it would pull the thumb
  // back after each click.
  Make(R"({"name": "Switch", "components": [
      {"type": "UISprite", "atlas": {"asset": ""}, "spriteName": "round", "spriteType": "Sliced",
       "width": 80, "height": 32, "color": "#555555"},
      {"type": "BoxCollider"}, {"type": "UIButton"}, {"type": "SliderToggle"}],
    "children": [
      {"name": "Slider", "components": [
        {"type": "UISprite", "atlas": {"asset": ""}, "spriteName": "round", "spriteType": "Sliced",
         "width": 80, "height": 32, "color": "#00FF00", "depth": 1},
        {"type": "UISlider", "foregroundWidget": {"ref": "Slider"}, "value": 0}]},
      {"name": "Thumb", "components": [
        {"type": "UISprite", "atlas": {"asset": ""}, "spriteName": "circle", "width": 44,
         "height": 44, "depth": 2},
        {"type": "UIAnchor", "side": "Left", "runOnlyOnce": true}]}]})");
  Run("it:GetComponent(SliderToggle).OnSliderToggleClick = function(on) reported = on end");
  for (bool on : {true, false, true}) {
    ASSERT_TRUE(Click("Switch"));
    EXPECT_EQ(Eval<bool>("reported"), on);
    Picture picture = TakePicture();
    // The bar ends at 40 units from the centre, so white at 50 can only come from the thumb.
    EXPECT_THAT(ColorAt(picture, {on ? 50 : -50, 0}), IsColor({1, 1, 1}));
    // Green is the colour of the slider's foreground, which shows only when the toggle is on.
    EXPECT_EQ(picture.Count({0, 1, 0}) > 0, on);
  }
  // Two of the three clicks switch it on.
  EXPECT_EQ(CountLogged("True"), 2);
}

TEST_F(SmallWidgetsTest, AFlipbookWaitsSwitchesAndPauses) {
  Make(R"({"components": [{"type": "UISprite"}, {"type": "TweenSprite"}]})");
  // A frame of 1/64 second is exact in binary, so added times do not drift, and film records the
  // sprite after each frame. In the long run each sprite lasts one frame. The first "a" also waits
  // out the start delay of 2, giving 3 frames. The pauses 0, 3 and 1 are used in turn and lengthen
  // the "a" of each round, giving 1 + 3 = 4, 1 + 1 = 2 and then 1 again. Set alone leaves the
  // shown sprite as it is, so after Stop the "c" remains.
  Run(R"(
    local book, sprite, frame = it:GetComponent(TweenSprite), it:GetComponent(UISprite), 1 / 64
    local function film(frames)
      local shown = ""
      for _ = 1, frames do step(1) shown = shown .. sprite.spriteName end
      return shown
    end
    book:Play()
    assert(film(3) == "")

    book:Set({"a", "b"}, 2 * frame)
    book:Play()
    assert(sprite.spriteName == "a" and film(8) == "aabbaabb")
    book:Set({"a", "b"}, frame, 2 * frame, {0, 3 * frame, frame})
    book:Play()
    assert(film(14) == "aaa" .. "b" .. "aaaa" .. "b" .. "aa" .. "b" .. "ab")

    book:Set({"c"}, frame, 0, frame)
    assert(film(2) == "cc")
    book:Set({"a", "b"})
    book:Stop()
    assert(film(4) == "cccc")
  )");
}

TEST_F(SmallWidgetsTest, AnAdaptGridSpreadsItsChildrenFromEdgeToEdge) {
  UIAdaptGrid& grid = Add<UIAdaptGrid>("Grid");
  SceneObject& first = UITools::AddChild(grid.object());
  Step();
  // A single child goes to the left edge, not to the middle.
  EXPECT_EQ(Places(grid, 0), std::vector({-50.f}));
  for (int i = 0; i < 2; ++i) UITools::AddChild(grid.object());
  grid.SetWidth(101);
  // The new width takes effect without a step, and the odd 101 still gives whole positions.
  EXPECT_EQ(Places(grid, 0), std::vector({-50.f, 0.f, 50.f}));

  first.SetActive(false);
  // If the hidden first child still had a place, the other two would not sit at the two edges, 360
  // and -360.
  grid.mHideInactive = true;
  grid.mArrangement = UIAdaptGrid::Arrangement::Vertical;
  grid.Stretch();
  Step();
  EXPECT_EQ(Places(grid, 1), std::vector({360.f, -360.f}));
}

TEST_F(SmallWidgetsTest, PageDotsAreCentredAndMarkTheCurrentPage) {
  // A copy, so that the new sprites do not end up in the shared atlas.
  UIAtlas& dots = Instantiate(atlas).GetOrAddComponent<UIAtlas>();
  auto sprite = [](const char* name, int x, int y, int size) {
    auto data = std::make_shared<UISpriteData>();
    data->name = name;
    data->x = x;
    data->y = y;
    data->width = data->height = size;
    return data;
  };
  dots.SetSprites({sprite("page_under", 110, 30, 8), sprite("page_choice", 106, 2, 16)});

  UIPageGroup& group = Add<UIPageGroup>("Pages");
  group.Atlas = &dots;
  for (int i = 0; i < 4; ++i) group.AddPage();
  // Pages count from 0, so 4 and -1 are out of range for four pages and page 2 stays current.
  for (int page : {0, 2, 4, -1}) group.SetCurrentPage(page);
  // Hides the fourth dot, and the later call with 5 does not bring it back: three dots remain, 25
  // apart around 0.
  group.HideBeyond(3);
  group.HideBeyond(5);
  EXPECT_EQ(Places(group, 0), std::vector({-25.f, 0.f, 25.f}));
  std::vector<UISprite*> pages = group.object().GetComponentsInChildren<UISprite>();
  EXPECT_EQ(pages[0]->sprite_name(), "page_under");
  EXPECT_EQ(pages[2]->sprite_name(), "page_choice");
  // Names count from 1 and are padded to ten digits, so the dot at index 2 is number 3.
  EXPECT_EQ(pages[2]->name(), "0000000003");
  Step();
  EXPECT_THAT(ColorAt(TakePicture(), {25, 0}), IsColor({1, 1, 1}));

  group.RefreshLayoutEx();
  EXPECT_EQ(group.transform().local_position().x, -37);
  group.ClearPage();
  // The dots are gone at once, without a step, and no page is current.
  EXPECT_TRUE(group.transform().children().empty());
  EXPECT_EQ(group.GetCurrentPage(), -1);
  group.AddPage();
  // Destroying a group that still holds a dot must not fail.
  DestroyNow(&group.object());
}

TEST_F(SmallWidgetsTest, ADelayPlayerShowsItsTargetOnceForEachStart) {
  auto& player = *Make(R"({"children": [{"name": "Late"}], "components": [
    {"type": "UIDelayPlayer", "delay": 1, "target": {"ref": "Late"}}]})")
                      .GetComponent<UIDelayPlayer>();
  SceneObject& late = player.target->object();
  StepFor(1);
  // The target is active in the template, so it is the player that hides it. After exactly one
  // second it is still hidden, and it appears one step later.
  EXPECT_FALSE(late.active());
  Step();
  EXPECT_TRUE(late.active());

  late.SetActive(false);
  StepFor(2);
  // Once shown, the target is left alone when something else hides it; only `reset` starts another
  // wait.
  EXPECT_FALSE(late.active());
  player.reset = true;
  StepFor(1.1);
  EXPECT_TRUE(late.active());
}

TEST_F(SmallWidgetsTest, TheHelpersReachInactiveObjectsAndFillCellsInOrder) {
  SceneObject& made = Make(R"({"components": [{"type": "UIGrid", "cellWidth": 10}], "children": [
    {"name": "a", "active": false, "components": [{"type": "UIButton"}, {"type": "UIPanel", "depth": -2}]},
    {"name": "b", "components": [{"type": "UIPanel", "depth": -7}]}, {"name": "c"}]})");
  // The greater of -2 and -7, with -2 on an inactive object. The result may be negative, while a
  // null object gives 0.
  EXPECT_EQ(UIHelper::GetMaxDepthWithPanelAndWidget(&made), -2);
  EXPECT_EQ(UIHelper::GetMaxDepthWithPanelAndWidget(nullptr), 0);

  auto* button = made.GetComponentInChildren<UIButton>(Inactive::Include);
  Callback first = button->onClick.Add([] {});
  button->onClick.Add([] {});
  // Replaces both handlers with the one given. The null in the next call changes nothing.
  UIButtonExtension::SetClickHandler(button, first);
  UIButtonExtension::SetClickHandler(button, nullptr);
  EXPECT_EQ(button->onClick.callbacks(), std::vector{first});
  UIHelper::RemoveMirelEvent(&made);
  EXPECT_TRUE(button->onClick.empty());

  std::string filled;
  UIWidgetContainerExtension::UpdateCellsWithFixGO(
      made.GetComponent<UIGrid>(), 2,
      [&](SceneObject& cell, int index) { filled += cell.name() + std::to_string(index); });
  // Two cells are wanted: the inactive "a" is switched on, "c" is switched off, and the callback
  // sees the cells in child order.
  EXPECT_EQ(filled, "a0b1");
  EXPECT_EQ(Places(made.transform(), 0), std::vector({0.f, 10.f}));
}

}  // namespace
}  // namespace skiff
