/*
 * Checks a text label from its markup to its drawn pixels: colour codes, emoji, links, fitting to
 * a box, style copying and script modifiers. Each test changes a label through setters, scripts or
 * templates, then reads what it computed or drew. Geometry and pictures are read after a Step,
 * because they belong to a frame, while text and sizes are also read straight after a setter.
 * Expected sizes count a full-width character as wide as the font size, 20 unless a test sets
 * another.
 */
#include "toolkit/text/emoji/emoji_animation_controller.h"
#include "toolkit/text/emoji/ui_emoji_texture.h"
#include "toolkit/text/text_fixture.h"

namespace skiff {
namespace {

using UILabelTest = TextTest;

TEST_F(UILabelTest, DrawsColourCodesAndEmoji) {
  StartShortCodes();
  UILabel& label = NewLabel("#A国国#n#5_00[00FF00]国国[-]\n国国", 300, 170);
  label.SetFont(&FontWithEmoji());
  label.SetFontSize(40);
  Step();

  Picture picture = TakePicture();
  EXPECT_GT(picture.Count(kRed, {320, 140, 80, 40}), 400);
  EXPECT_EQ(picture.Count(kBlue, {400, 100, 80, 80}), 80 * 80);
  EXPECT_EQ(picture.Count(kBlue), 80 * 80);
  EXPECT_EQ(picture.Count(kGreen, {480, 140, 80, 40}), picture.Count(kRed));
  EXPECT_EQ(picture.Count(kWhite, {320, 60, 80, 40}), picture.Count(kRed));
}

// The emoji font's sprites are made for the font's default size, 20: "#5" is 40 pixels square and
// "#12" 15 by 10. Emoji are scaled with the text, and enlarged to its height where they are lower.
TEST_F(UILabelTest, EmojiKeepTheirProportionToTheText) {
  struct Case {
    int font_size;
    const char* text;
    Vector2 emoji;
    Vector2 printed;
  };
  // At size 10 "#12" would shrink to 7.5 by 5, lower than the text, so it grows to 15 by 10. At 40
  // it would be 30 by 20 and becomes 60 by 40. In the last case the width is 40 + 80 and the
  // height 80 + 40.
  const Case kCases[] = {
      {10, "#5_00", {20, 20}, {20, 20}},     {20, "#5_00", {40, 40}, {40, 40}},
      {60, "#5_00", {120, 120}, {120, 120}}, {10, "#12_00", {15, 10}, {15, 10}},
      {40, "#12_00", {60, 40}, {60, 40}},    {40, "国#5_00\n国", {80, 80}, {120, 120}},
  };
  UILabel& label = NewLabel("");
  label.SetFont(&FontWithEmoji());
  label.SetOverflow(TextOverflow::ResizeFreely);
  // An emoji is one quad, whose vertices 0 and 2 are opposite corners. The impossible size of -1
  // makes a missing or extra quad fail the comparison.
  auto emoji_size = [&] {
    auto parts = label.emoji_texture()->geometry();
    if (parts.empty() || parts[0]->verts.size() != 4) return Vector2(-1);
    return Vector2(parts[0]->verts[2] - parts[0]->verts[0]);
  };
  for (const Case& c : kCases) {
    label.SetFontSize(c.font_size);
    label.SetText(c.text);
    Step();
    EXPECT_EQ(emoji_size(), c.emoji) << c.font_size << " " << c.text;
    EXPECT_EQ(label.printed_size(), c.printed) << c.font_size << " " << c.text;
  }

  label.SetOverflow(TextOverflow::ShrinkContent);
  label.SetDimensions(300, 40);
  // At the size of 40 left by the last case this would take 120 by 80. The box is only 40 high, so
  // everything halves: 40 for the emoji plus 20 for the character.
  label.SetText("#5_00国");
  Step();
  EXPECT_EQ(emoji_size(), Vector2(40, 40));
  EXPECT_EQ(label.printed_size(), Vector2(60, 40));
}

TEST_F(UILabelTest, FontsAndControlsComeFromTemplates) {
  package.Write("resources/Emoji.png", Image(8, 8).EncodePng());
  package.Write("resources/Emoji.prefab", R"({"name": "Emoji", "components": [
    {"type": "UIAtlas", "texture": {"asset": "Emoji.png"},
     "sprites": [{"name": "#1_00", "width": 8, "height": 8, "padding": [1, 0, 2, 0]}]},
    {"type": "UIFont", "atlas": {"ref": ""},
     "symbols": [{"sequence": "#1_00", "spriteName": "#1_00"}]}]})");
  package.Write("resources/Chat.prefab", R"({"name": "Chat", "components": [
    {"type": "UIFont", "dynamicFont": {"asset": "Fonts/Default.ttc"}, "defaultSize": 24,
     "emojiFont": {"asset": "Emoji.prefab"}}]})");
  auto find_asset = [](const std::string& path) { return Resources::Load(path); };
  // The line's width adds up to 51: the character's 24, the emoji enlarged from 8 to 24, and its
  // side paddings of 1 and 2, which are not enlarged.
  SetGlobal("form", Build(R"({"name": "Form", "children": [
    {"name": "Line", "components": [
      {"type": "UILabel", "bitmapFont": {"asset": "Chat.prefab"}, "fontSize": 24, "text": "好#1_00",
       "overflowMethod": "ResizeFreely"}]},
    {"name": "Field", "components": [
      {"type": "UIInput", "value": "secret", "inputType": "Password", "keyboardType": "URL"},
      {"type": "UILabel", "color": "#FF0000"}]},
    {"name": "Choice", "components": [
      {"type": "UIPopupList", "items": ["a", "b"], "value": "b"}, {"type": "UILabel"}]}]})",
                          find_asset));
  Step();
  Run(R"(
    local function label(name) return form.transform:Find(name):GetComponent("UILabel") end
    assert(label("Line").width == 24 + 1 + 24 + 2 and label("Line").mEmojiTex.enabled)
    assert(label("Field").text == "******" and label("Field").color.g == 0)
    assert(label("Field"):GetComponent("UIInput").keyboardType == 3)
    assert(label("Choice").text == "b")
  )");
}

TEST_F(UILabelTest, OverflowModes) {
  UILabel& label = NewLabel("一二三四五六七八", 60, 40);
  // Three characters of 20 fill the width and two lines the height, so the last two characters are
  // dropped.
  EXPECT_EQ(label.processed_text(), "一二三\n四五六");

  label.SetOverflow(TextOverflow::ShrinkContent);
  // Sizes 16 to 19 still put three characters on a line and need three lines, at least 48 high. At
  // 15 four fit, which gives 60 by 30.
  EXPECT_EQ(label.processed_text(), "一二三四\n五六七八");
  EXPECT_EQ(label.printed_size(), Vector2(60, 30));

  label.SetOverflow(TextOverflow::ResizeHeight);
  EXPECT_EQ(label.height(), 60);
  label.SetWidth(80);
  EXPECT_EQ(label.height(), 40);

  label.SetOverflow(TextOverflow::ResizeFreely);
  label.SetSpacingX(2);
  // Spacing goes only between characters: 8 * 20 + 7 * 2 = 174. The top left corner stays at the
  // origin.
  EXPECT_EQ(label.local_rect(), (Rect{0, -20, 174, 20}));
}

TEST_F(UILabelTest, ShrinkingPrefersWholeWords) {
  // The height has room for five lines of 20, so breaking the word would fit as well; the size
  // must give way first.
  UILabel& label = NewLabel("Cancel", 50, 100);
  label.SetOverflow(TextOverflow::ShrinkContent);
  EXPECT_EQ(label.processed_text(), "Cancel");
}

TEST_F(UILabelTest, LinksAreFoundWhereTheyAreDrawn) {
  // Four characters fit into the width, so the last one wraps and its link covers both lines. With
  // this pivot the text fills the box from the bottom right: the first line spans x -80 to 0 and y
  // 20 to 40, the second x -20 to 0 and y 0 to 20.
  UILabel& label = NewLabel("一[url=1][b]二[/b][/url]三[url=协议]四五[/url]", 90, 100);
  label.SetPivot(UIPivot::BottomRight);
  label.transform().SetLocalPosition({50, 20, 0});
  auto url_at = [&](float x, float y) {
    return label.GetUrlAtPosition(label.transform().TransformPoint({x, y, 0})).value_or("none");
  };
  EXPECT_EQ(url_at(-70, 30), "none");
  EXPECT_EQ(url_at(-50, 30), "1");
  EXPECT_EQ(url_at(-30, 30), "none");
  EXPECT_EQ(url_at(-10, 30), "协议");
  EXPECT_EQ(url_at(-10, 10), "协议");
  EXPECT_EQ(url_at(-30, 10), "none");
  EXPECT_EQ(url_at(-10, 50), "none");
}

TEST_F(UILabelTest, TheEmojiWidgetComesWhenNeededAndTakesNoEffect) {
  UILabel& label = NewLabel("plain");
  label.SetFont(&FontWithEmoji());
  label.Set(&LabelStyle::effectStyle, TextEffect::Outline);
  Step();
  EXPECT_EQ(label.emoji_texture(), nullptr);

  label.SetText("a#5_00");
  Step();
  UIEmojiTexture& emoji = *label.emoji_texture();
  EXPECT_EQ(emoji.name(), "[emoticon]");
  EXPECT_EQ(emoji.depth(), 200);
  EXPECT_EQ(emoji.geometry()[0]->verts.size(), 4u);
  // The outline draws the letter five times, while the emoji above keeps a single quad.
  EXPECT_EQ(label.geometry()[0]->verts.size(), 5 * 4u);

  auto& copy = *Instantiate(label.object(), &root->transform()).GetComponent<UILabel>();
  Step();
  // The copy brings the emoji child along and must adopt it instead of adding a second one.
  EXPECT_EQ(copy.transform().children().size(), 1u);
  EXPECT_EQ(copy.emoji_texture()->geometry()[0]->verts, emoji.geometry()[0]->verts);

  label.SetEnabled(false);
  EXPECT_FALSE(emoji.enabled());
  label.SetEnabled(true);
  Step();
  EXPECT_TRUE(emoji.enabled());
  label.SetText("plain");
  Step();
  EXPECT_FALSE(emoji.enabled());
}

TEST_F(UILabelTest, EmojiStepThroughTheirFrames) {
  UILabel& label = NewLabel("");
  auto& animation = label.object().AddComponent<EmojiAnimationController>();
  EXPECT_FALSE(animation.SetEmojiText("no emoji font #5"));
  EXPECT_EQ(label.text(), "no emoji font #5");

  label.SetFont(&FontWithEmoji());
  // The longest known name wins, so "#51" is not "#5" and a 1, while "#123" is "#12" and a 3. The
  // unknown "#9" stays as it is. "#5" has three frames and "#51" two, so each wraps round on its
  // own.
  EXPECT_TRUE(animation.SetEmojiText("#5#51 #123 #9 #5"));
  for (const char* expected : {"#5_00#51_00 #12_003 #9 #5_00", "#5_01#51_01 #12_003 #9 #5_01",
                               "#5_02#51_00 #12_003 #9 #5_02", "#5_00#51_01 #12_003 #9 #5_00"}) {
    // The time starts again from zero at each change. Were the surplus of the seventeenth step
    // carried over, the next change would come within these 16 steps.
    Step(16);  // exactly 0.25 s, which is not yet enough
    EXPECT_EQ(label.text(), expected);
    Step();
  }
  EXPECT_FALSE(animation.SetEmojiText("still"));
  StepFor(1);
  EXPECT_EQ(label.text(), "still");
}

TEST_F(UILabelTest, SpreadsCharactersOverItsWidth) {
  UILabel& label = NewLabel("一二三四", 112, 50);
  label.Set(&LabelStyle::adjustSpacingX, true);
  Step();
  // The 32 pixels left over by four characters are shared among three gaps and rounded down to 10.
  // The label keeps its width of 112, although the text takes 110.
  EXPECT_EQ(label.spacing_x(), 10);
  EXPECT_EQ(label.style().overflow, TextOverflow::ResizeFreely);
  EXPECT_EQ(label.local_rect(), (Rect{0, -50, 112, 50}));

  label.SetFont(&DigitFont());
  label.SetText("1");
  EXPECT_EQ(label.spacing_x(), 10);
  label.SetFont(nullptr);
  EXPECT_EQ(label.spacing_x(), 0);
}

TEST_F(UILabelTest, ScriptsCopyAStyleWholeOrNotAtAll) {
  SetGlobal("a", NewLabel("a"));
  SetGlobal("b", NewLabel("b"));
  SetGlobal("plain", NewLabel("plain"));
  SetGlobal("font", FontWithEmoji());
  // A missing font or material is stored as false, because assigning nil would drop the key from
  // the Lua table. The variable `bare` is global since the next script makes its faulty copies
  // from it.
  Run(R"(
    a.bitmapFont, a.fontSize, a.effectStyle, a.color, a.mTextBold = font, 31, "Outline8", "#FF0000", true
    style = a:GetTextStyleData()
    b:SetTextStyleData(style)
    assert(b.bitmapFont == font and b.fontSize == 31 and b.effectStyle == UILabel.Effect.Outline8)
    assert(b.color.g == 0 and b.mTextBold and b.text == "b" and b.printedSize.y == 31)

    -- Without fonts or material every key is there all the same.
    bare = plain:GetTextStyleData()
    local keys = 0
    for _ in pairs(bare) do keys = keys + 1 end
    assert(keys == 28, keys)
    assert(bare.mFont == false and bare.mTrueTypeFont == false and bare.mMaterial == false)
  )");
  // Each key left out, or of the wrong type, is an error that names it and changes nothing.
  Run(R"(
    local function without(key, value)
      local copy = {}
      for k, v in pairs(bare) do copy[k] = v end
      copy[key] = value
      local ok, message = pcall(b.SetTextStyleData, b, copy)
      assert(not ok and message:find('"' .. key .. '"', 1, true), key)
      assert(b.bitmapFont == font and b.fontSize == 31 and b.color.g == 0 and b.mTextBold, key)
    end
    for key in pairs(bare) do without(key) end
    without("mFont", true)
    without("mFont", font.name)
    without("mMaterial", font)
    without("mTextBold", 1)

    b:SetTextStyleData(bare)
    assert(not b.bitmapFont and b.fontSize == 20 and b.color.g == 1 and not b.mTextBold)
  )");
}

TEST_F(UILabelTest, AModifierMayDoAnythingToItsLabel) {
  Ref<UILabel> label = &NewLabel("quiet");
  SetGlobal("label", *label);
  Run("label.customModifier = function(text) label.width = label.printedSize.x + 200 return "
      "text:upper() end");
  EXPECT_EQ(label->processed_text(), "QUIET");

  label->SetFont(&FontWithEmoji());
  // The label dies in the middle of working out its own text, and the returned emoji would call
  // for a widget on it. The Ref shows that it is gone.
  label->SetCustomModifier([&](const std::string&) {
    DestroyNow(&label->object());
    return "#5_00";
  });
  Step(2);
  EXPECT_FALSE(label);
}

TEST_F(UILabelTest, ExtremeValuesDrawSomethingBounded) {
  UILabel& label = NewLabel(std::string(150'000, 'x'));
  label.SetOverflow(TextOverflow::ResizeFreely);
  EXPECT_EQ(label.layout().cells().size(), TextLayout::kMaxCells);

  // This holds a character beyond the usual planes and a lone first byte of a two-byte UTF-8
  // sequence, so decoding must cope with input that ends too early.
  label.SetText("[u]missing \U000E01FF glyph \xC3");
  for (int extreme : {std::numeric_limits<int>::min(), -1, 0, std::numeric_limits<int>::max()}) {
    for (int overflow = 0; overflow < 4; ++overflow) {
      label.SetOverflow(TextOverflow(overflow));
      label.SetFontSize(extreme);
      label.SetSpacingX(extreme);
      label.SetSpacingY(extreme);
      label.Set(&LabelStyle::maxLineCount, extreme);
      Step();
      for (const auto& part : label.geometry()) {
        EXPECT_TRUE(std::all_of(part->verts.begin(), part->verts.end(), IsFinite));
      }
    }
  }
}

}  // namespace
}  // namespace skiff
