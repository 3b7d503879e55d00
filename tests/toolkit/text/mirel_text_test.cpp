/*
 * Tests the text printer through its steps: removing markup, wrapping, measuring, and building
 * quads for glyphs, emoji, caret and selection. These functions read their settings from the
 * shared Current(), so SetUpPrinter() replaces all of it before a test adjusts single fields.
 * Changes of font size, emoji scale or spacing are followed by Current().Update() before anything
 * is printed. Glyphs and emoji go to separate buffers, with four vertices to a quad.
 */
#include "toolkit/text/mirel_text.h"

#include "toolkit/text/text_fixture.h"

namespace skiff {
namespace {

using namespace MirelText;
using testing::ElementsAre;

// At size 20 a Chinese character is 20 wide.
class MirelTextTest : public TextTest {
 protected:
  void SetUpPrinter(int width, UIFont* font = nullptr) {
    Current() = TextStyle{.font = font, .fontSize = 20}.ToSettings();
    Current().rectWidth = Current().regionWidth = width;
    Current().Update();
  }

  // Both buffers are emptied first, so that counts and indexes belong to this text alone.
  void PrintText(std::string_view text) {
    glyphs.Clear();
    emoji.Clear();
    Print(text, glyphs.verts, glyphs.uvs, glyphs.cols, &emoji);
  }

  std::vector<Color> ColorsOf(std::string_view text) {
    PrintText(text);
    std::vector<Color> colors;
    // A quad has four vertices, so every fourth colour stands for one character.
    for (size_t i = 0; i < glyphs.cols.size(); i += 4) colors.push_back(glyphs.cols[i]);
    return colors;
  }

  UIGeometry glyphs, emoji;
};

TEST_F(MirelTextTest, StripsOnlyWhatIsMarkup) {
  // Until a ColorShortText exists, "#A" and "#n" are plain text; they are so again once it is
  // destroyed below.
  EXPECT_EQ(StripSymbols("#Ahello#n"), "#Ahello#n");
  StartShortCodes();
  // Unknown or unfinished codes stay as text, and an unclosed [url= does not shield the [b] after
  // it. Emoji sequences are kept, and a byte that is not UTF-8 becomes U+FFFD.
  const std::pair<const char*, const char*> kCases[] = {
      {"#Ahello#n #12_00", "hello #12_00"},
      {"#a #N #C #", "#a #N #C #"},
      {"[b][i][u][s][c]你[/c][/s][/u][/i][/b][sub]好[/sub][sup][/sup]", "你好"},
      {"[ff00AA]a[-][FF000080]b[-][-]", "ab"},
      {"[url=https://a.example/?q=1]link[/url]", "link"},
      {"[url=open [b]x", "[url=open x"},
      {"[] [x] [10] [GG0000] [FF000] [/-] [url] [", "[] [x] [10] [GG0000] [FF000] [/-] [url] ["},
      {"a\xFF[b]", "a\uFFFD"},
  };
  for (auto [text, plain] : kCases) EXPECT_EQ(StripSymbols(text), plain);

  DestroyNow(ColorShortText::Instance());
  EXPECT_EQ(StripSymbols("#A#n"), "#A#n");
  // Half of 255 rounds up to 128, which is 80 in hexadecimal; -3 is clamped to 00 and alpha is
  // left out.
  EXPECT_EQ(EncodeColor({1, 0.5f, -3, 0}), "FF8000");
}

TEST_F(MirelTextTest, ColoursNestAndTheBaseIsNeverPopped) {
  StartShortCodes();
  SetUpPrinter(1000);
  // "#A" and [0000FF] push red and blue, "#n" and [-] each pop one. The last "#n" and [-] find
  // just the base colour and leave it.
  EXPECT_THAT(ColorsOf("a#Ab[0000FF]c#nd[-]e#n[-]f"),
              ElementsAre(kWhite, kRed, kBlue, kRed, kWhite, kWhite));
  Color faint{1, 1, 1, 0};
  // Six digits keep the alpha in force, here 0, while a short code brings its own.
  EXPECT_THAT(ColorsOf("[FFFFFF00]a[FFFFFF]b#Bc"), ElementsAre(faint, faint, kGreen));

  Current().tint = kGreen;
  EXPECT_THAT(ColorsOf("a[c]b[/c]c"), ElementsAre(kGreen, kWhite, kGreen));
  Current().encoding = false;
  EXPECT_EQ(ColorsOf("#A[b]").size(), 5u);
}

TEST_F(MirelTextTest, WrapsLatinAtWordsAndChineseAnywhereButAtPunctuation) {
  SetUpPrinter(100);
  // A line holds 100 / 20 = 5 Chinese characters. A comma may not begin a line, so it takes the
  // character before it along; an opening 《 may not end one. Spaces at a break are dropped, and a
  // word wider than the line is cut.
  const std::pair<const char*, const char*> kCases[] = {
      {"one two   three  x", "one two\nthree  x"},
      {"twentyone    x", "twentyone\nx"},
      {"well-mannered", "well-\nmannered"},
      {"WWWWWWW", "WWWWW\nWW"},
      {"一二三四五六七", "一二三四五\n六七"},
      {"一二三四五，六", "一二三四\n五，六"},
      {"一二三四《五》", "一二三四\n《五》"},
      {"一二三四Level", "一二三四\nLevel"},
      {"一二[FF0000]三四五六\n\n七", "一二[FF0000]三四五\n六\n\n七"},
  };
  for (auto [text, wrapped] : kCases) EXPECT_EQ(WrapText(text).text, wrapped);

  // 59 units hold two lines of 20 but not three, so ten characters fit and the eleventh is cut
  // off.
  Current().regionHeight = 59;
  EXPECT_TRUE(WrapText("一二三四五六七八九十").fits);
  WrappedText cut = WrapText("一二三四五六七八九十百");
  EXPECT_EQ(cut.text, "一二三四五\n六七八九十");
  EXPECT_FALSE(cut.fits);
  // Leaving out the first two of seven characters lets the last five fit.
  EXPECT_EQ(CalculateOffsetToFit(U"一二三四五六七"), 2u);
}

TEST_F(MirelTextTest, AlignsEachLineWithItsEmoji) {
  SetUpPrinter(110, &FontWithEmoji());
  // The first line is 20 + 40 + 20 + 20 = 100 wide in 110. The spare 10 is halved for Center, put
  // in front for Right, and shared among three gaps for Justified, 10 / 3 each. The last line
  // holds one character and is not stretched: centred, it starts at (110 - 20) / 2 = 45.
  const std::pair<Alignment, std::vector<float>> kCases[] = {
      {Alignment::Left, {0, 20, 60, 80, 0}},
      {Alignment::Center, {5, 25, 65, 85, 45}},
      {Alignment::Right, {10, 30, 70, 90, 90}},
      {Alignment::Justified, {0, 20 + 10 / 3.0f, 60 + 20 / 3.0f, 90, 0}},
  };
  for (const auto& [alignment, expected] : kCases) {
    Current().alignment = alignment;
    std::vector<float> lefts;
    for (auto place : PrintExactCharacterPositions("一#5_00二三四")) lefts.push_back(place.rect.x);
    EXPECT_THAT(lefts, testing::Pointwise(testing::FloatNear(0.01f), expected));
    PrintText("一#5_00二三四");
    EXPECT_FLOAT_EQ(emoji.verts.at(0).x, lefts[1]);
  }
}

TEST_F(MirelTextTest, EmojiAreSizedToTheTextAndMakeTheirLineTaller) {
  SetUpPrinter(1000, &FontWithEmoji());
  Current().fontSize = 23;
  Current().emojiScale = 2;
  Current().spacingY = 3;
  Current().Update();
  // The text is 23 / 2 = 11.5 emoji pixels high, which goes to the even 12: 18 by 12 pixels.
  PrintText("[FF000080]#12_00");
  EXPECT_THAT(emoji.verts, ElementsAre(Vector3(0, -24, 0), Vector3(0, 0, 0), Vector3(36, 0, 0),
                                       Vector3(36, -24, 0)));
  // The emoji takes the text's alpha, 0x80, but its colour just in the Colored style below.
  EXPECT_THAT(emoji.cols[0], IsColor({1, 1, 1, 0.5f}));
  EXPECT_TRUE(glyphs.verts.empty());
  // Each line adds the spacing of 3: the emoji line is 40 * 2 + 3 = 83, the text 23 + 3 = 26, the
  // small emoji 24 + 3 = 27.
  EXPECT_EQ(CalculatePrintedSize("#5_00\n一\n#12_00"), Vector2(80, 83 + 26 + 27));

  Current().symbolStyle = SymbolStyle::Colored;
  PrintText("[FF0000]#12_00");
  EXPECT_EQ(emoji.cols[0], kRed);

  // The emoji is 80 wide and cannot fit in 79, so printing stops after the first character.
  Current().regionWidth = 79;
  PrintText("一#5_00二");
  EXPECT_EQ(glyphs.verts.size(), 4u);
  EXPECT_TRUE(emoji.verts.empty());
}

TEST_F(MirelTextTest, TheFirstSymbolThatMatchesAndHasASpriteWins) {
  UIFont& font = FontWithEmoji();
  // "#7" has no sprite and is passed over; "#7_" was added before the longer "#7_00" and so wins.
  font.emojiFont()->AddSymbol("#7", "no such sprite");
  font.emojiFont()->AddSymbol("#7_", "#12_00");
  font.emojiFont()->AddSymbol("#7_00", "#5_00");
  SetGlobal("font", font);
  // Offsets and lengths count characters, not bytes: 好 is one. A length that cuts the sequence
  // short, or an offset past the end, finds nothing.
  Run(R"(
    MirelText.emojiFont = font.emojiFont
    assert(MirelText.GetSymbol("好#7_00", 1, 6).sequence == "#7_")
    assert(MirelText.GetSymbol("#5_00", 0, 5).printWidth == 40)
    assert(not MirelText.GetSymbol("#5_00", 0, 4) and not MirelText.GetSymbol("#5_00", 9, 99))
    font.emojiFont = font
    assert(font.emojiFont == MirelText.emojiFont)
  )");
}

TEST_F(MirelTextTest, BoldForTheWholeTextOutlastsAClosingCode) {
  SetUpPrinter(1000);
  Vector2 bold = CalculatePrintedSize("[b]一二");
  EXPECT_GT(bold.x, CalculatePrintedSize("一二").x);
  Current().textBold = true;
  EXPECT_EQ(CalculatePrintedSize("一[/b]二"), bold);
}

TEST_F(MirelTextTest, CaretAndSelectionFollowTheLines) {
  SetUpPrinter(60);
  // Three characters fit on a line, so the selection from 1 to 4 takes two quads: 20 to 60 on the
  // first line and 0 to 20 on the second. The caret stands at offset 4, x = 20, with its left edge
  // one unit before.
  PrintCaretAndSelection("一二三四五", 1, 4, &glyphs, &emoji);
  EXPECT_EQ(glyphs.verts.at(0), Vector3(19, -40, 0));
  ASSERT_EQ(emoji.verts.size(), 8u);
  EXPECT_EQ(emoji.verts[2], Vector3(60, 0, 0));
  EXPECT_EQ(emoji.verts[6], Vector3(20, -20, 0));
  EXPECT_EQ(PrintApproximateCharacterPositions("一二三四五").back().rect, (Rect{40, -30}));
}

TEST_F(MirelTextTest, AnyTextInAnyRegionPrintsFiniteQuads) {
  StartShortCodes();
  UIFont& font = FontWithEmoji();
  const std::string kPieces[] = {"[",          "]",  "[url=", "[/url]", "[u]", "[sub]", "[-]",
                                 "#",          "#A", "#5_00", "#5_",    "\n",  " ",     "\xF0\x9F",
                                 "\U0010FFFF", "，", "字",    "w",      "\t",  {'\0'},  "\r"};
  // A fixed start makes each failure repeatable. The low eight bits are shifted out because in
  // such a generator they repeat after few steps.
  uint32_t state = 1;
  auto pick = [&](size_t count) { return ((state = state * 1664525 + 1013904223) >> 8) % count; };
  for (int round = 0; round < 2000; ++round) {
    std::string text;
    for (size_t i = pick(20); i > 0; --i) text += kPieces[pick(std::size(kPieces))];
    // Widths run from -10 to 109, so empty and negative regions are covered too.
    SetUpPrinter(int(pick(120)) - 10, &font);
    Current().alignment = Alignment(pick(5));
    Current().spacingX = float(pick(40)) - 30;
    Current().regionHeight = int(pick(80));
    Current().Update();
    PrintText(text);
    PrintCaretAndSelection(text, pick(30), pick(30), &glyphs, &glyphs);
    ASSERT_TRUE(std::all_of(glyphs.verts.begin(), glyphs.verts.end(), IsFinite)) << text;
    // Wrapping must give valid UTF-8 even when the pieces contain a broken sequence.
    ASSERT_EQ(ValidUtf8(WrapText(text).text), WrapText(text).text);
  }
}

}  // namespace
}  // namespace skiff
