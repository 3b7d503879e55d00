/*
 * Checks how floating tips wrap, stack, expire and are reused, on a widget built from a real
 * prefab. Say queues a tip, stepping the clock shows and retires it, and Tip and Label then look
 * it up by the number in its object's name.
 */
#include "ui/tips/float_tip_text.h"

#include "engine/base/files.h"
#include "engine/content/asset.h"
#include "support/paths.h"
#include "toolkit/text/ui_label.h"
#include "toolkit/ui_fixture.h"
#include "toolkit/widgets/ui_sprite.h"

namespace skiff {
namespace {

// With the sample's template.
class FloatTipTest : public UITest {
 protected:
  void Say(const std::string& text, float stay = 0, const std::string& icon = "") {
    tips.Add(text, atlas.GetComponent<UIAtlas>(), icon, Color(), stay);
  }
  Transform& Tip(int number) { return *tips.transform().Find("_tip_" + std::to_string(number)); }
  UILabel& Label(int number) { return *Tip(number).object().GetComponentInChildren<UILabel>(); }

  // Must stay above `tips`: members are initialised in order, and building the prefab already asks
  // for the atlas.
  SceneObject& atlas = *Resources::Load<SceneObject>("Built-inAssets/Atlas");
  FloatTipText& tips = *Build(ReadFile(SourcePath("sample/game/assets/UI/FloatTips.prefab")),
                              [this](const std::string&) { return &atlas; })
                            .GetComponent<FloatTipText>();
};

std::string Wide(int count) {
  std::string text;
  while (count-- > 0) text += "海";
  return text;
}

TEST_F(FloatTipTest, TipsStackByTheirHeightsWithLongWideTextsBroken) {
  camera->background_color = {0.4f, 0.5f, 0.6f};
  Say(std::string(45, 'x'));
  Say("a" + Wide(45));
  Say("Found a pearl", 0, "circle");
  StepFor(1);
  EXPECT_EQ(Label(0).text(), std::string(45, 'x'));
  EXPECT_EQ(Label(0).style().alignment, UILabel::Alignment::Center);
  // Lines break after 20 wide characters, and the narrow "a" does not use up a place: 45 become
  // 20, 20 and 5.
  EXPECT_EQ(Label(1).text(), "a" + Wide(20) + "\n" + Wide(20) + "\n" + Wide(5));
  EXPECT_EQ(Label(1).style().alignment, UILabel::Alignment::Left);

  float one = Label(2).printed_size().y, three = Label(1).printed_size().y;
  EXPECT_THAT(Tip(2).local_position(), IsAt(21, 35));
  // The newest tip sits at 35. Positions are centres, so each step up is half of both heights plus
  // a gap of 15.
  EXPECT_THAT(Tip(1).local_position(), IsAt(0, 35 + one / 2 + 15 + three / 2));
  EXPECT_THAT(Tip(0).local_position(), IsAt(0, 35 + one + three + 30));

  // The icon is drawn, and its tip is centred as a whole.
  Rect background =
      Tip(2).Find("Sprite")->object().GetComponent<UISprite>()->RectIn(Tip(2).parent());
  EXPECT_NEAR(background.x + background.width / 2, 0, 1);
  EXPECT_GT(
      TakePicture().Count(Tip(2).Find("ItemSprite")->object().GetComponent<UISprite>()->color()),
      300);
}

TEST_F(FloatTipTest, EachRetiresAfterItsOwnTimeAndIsReused) {
  Say("long", 2);
  Say("short");
  // Adding alone shows nothing yet; that takes a step.
  EXPECT_FALSE(Tip(0).object().active());
  StepFor(3);
  // Without extra time a tip lasts a little over three seconds; the extra 2 keeps tip 0 longer,
  // and it drops to the lowest place.
  EXPECT_TRUE(Tip(1).object().active());
  StepFor(0.5);
  EXPECT_FALSE(Tip(1).object().active());
  EXPECT_THAT(Tip(0).local_position(), IsAt(0, 35));

  SetGlobal("tips", tips);
  Run("tips:Add('again', nil, nil, '#FFFFFF', 0)");
  Step();
  // The new text appears in the retired tip 1, not in a new object.
  EXPECT_EQ(Label(1).text(), "again");

  // A tip destroyed from outside must not keep the widget visible.
  DestroyNow(&Tip(0).object());
  StepFor(3.1);
  EXPECT_FALSE(tips.isVisible());
}

}  // namespace
}  // namespace skiff
