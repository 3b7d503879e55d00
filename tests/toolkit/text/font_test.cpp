/*
 * Checks how fonts fill and share their glyph texture, and how labels turn glyphs into quads. A
 * test creates labels, calls Step() so that they are laid out and drawn, and then reads their
 * geometry or a picture of the screen. Labels without a font of their own share Font::Default(),
 * so new text in one of them can rebuild the texture that the others draw from.
 */
#include "toolkit/text/text_events.h"
#include "toolkit/text/text_fixture.h"

namespace skiff {
namespace {

using FontTest = TextTest;

// Different ranges give different glyphs: first 30 and count 30 cover U+4E1E to U+4E3B.
std::string ChineseCharacters(int first, int count) {
  std::u32string text;
  for (int i = 0; i < count; ++i) text += char32_t(0x4E00 + first + i);
  return EncodeUtf8(text);
}

// Reads the pixels as one run from the first row to the end of the last, so b must be at least as
// large as a. Here both are pictures of the same screen.
bool SamePixels(const Image& a, const Image& b) {
  return std::equal(a.row(0), a.row(a.height()), b.row(0));
}

TEST_F(FontTest, TheTextureStaysBoundedAndNoFrameShowsStaleGlyphs) {
  NewLabel("Before 之前").transform().SetLocalPosition({-300, 100, 0});
  UILabel& greedy = NewLabel("", 100'000, 200);
  greedy.SetFontSize(180);
  // Beyond the right edge of the 640 pixel screen, so its large glyphs use up texture without
  // changing the picture.
  greedy.transform().SetLocalPosition({1000, 0, 0});
  NewLabel("After 之后");
  Step();
  Image expected = TakePicture().image();

  int rebuilds = 0;
  Subscription counting = TextEvents().texture_rebuilt.Subscribe([&](Font&) { ++rebuilds; });
  // Twelve rounds of 30 new characters ask for 360 large glyphs, which forces rebuilds while the
  // two small labels must look the same.
  for (int round = 0; round < 12; ++round) {
    greedy.SetText(ChineseCharacters(round * 30, 30));
    Step();
    ASSERT_TRUE(SamePixels(TakePicture().image(), expected)) << round;
  }
  EXPECT_GT(rebuilds, 3);
  EXPECT_EQ(Font::Default()->texture()->width(), GlyphAtlas::kLargestSide);
}

TEST_F(FontTest, MoreGlyphsThanFitAreNotPrintedOverAndOver) {
  NewLabel(ChineseCharacters(0, 300), 100'000, 200).SetFontSize(180);
  NewLabel("small");
  Step(3);
  // After three frames the font must have settled; a changing version would mean that it prints
  // the same glyphs again on each frame.
  int version = Font::Default()->texture_version();
  Step(5);
  EXPECT_EQ(Font::Default()->texture_version(), version);
  EXPECT_EQ(CountLogged("more glyphs are shown than its texture holds"), 1);
}

TEST_F(FontTest, GlyphsHaveOneTexelToTheScreenPixelAtAnyScale) {
  UILabel& label = NewLabel("国");
  for (int scale : {1, 3}) {
    root->GetComponent<UIRoot>()->scalingStyle = UIRoot::Scaling::Fit;
    Host::Current().screen = {.width = 1280 * scale, .height = 720 * scale};
    Step();
    const UIGeometry& quad = *label.geometry()[0];
    float texels = (quad.uvs[2].x - quad.uvs[0].x) * float(quad.texture->width());
    // The quad's width in units times the scale is its width in screen pixels, which must equal
    // the texels it covers. The size in units stays 20 at both scales.
    EXPECT_NEAR((quad.verts[2].x - quad.verts[0].x) * float(scale), texels, 0.01f);
    EXPECT_EQ(label.printed_size(), Vector2(20, 20));
  }
}

TEST_F(FontTest, ALabelThatRestsBetweenPixelsIsAsSharpAsOneOnThem) {
  UILabel& label = NewLabel("Sharp 清晰");
  Step();
  Image expected = TakePicture().image();
  label.transform().SetLocalPosition({0.4f, -0.4f, 0});
  Step(2);
  EXPECT_EQ(TakePicture().Count(kWhite, 0.2f), Picture(expected).Count(kWhite, 0.2f));
}

TEST_F(FontTest, ABitmapFontScalesWithTheFontSize) {
  UILabel& label = NewLabel("1x2");
  label.SetFont(&DigitFont());
  Step();
  // The font's size is 10, so size 20 doubles it; "x" has no glyph and takes no room. Width (7 +
  // 9) * 2 = 32, height 10 * 2 = 20. The second glyph starts at (7 + 2) * 2 = 18, and its bottom
  // is (1 + 8) * 2 = 18 down.
  EXPECT_EQ(label.printed_size(), Vector2(32, 20));
  const UIGeometry& quads = *label.geometry()[0];
  ASSERT_EQ(quads.verts.size(), 8u);
  EXPECT_EQ(quads.verts[4], Vector3(18, -18, 0));
  EXPECT_EQ(quads.uvs[6], Vector2(14 / 16.0f, 1));
  EXPECT_EQ(TakePicture().Count(kWhite), 2 * 12 * 16);
}

TEST_F(FontTest, LabelsFollowAReplacement) {
  UIFont& font = FontWithEmoji();
  UIFont& digits = DigitFont();
  UILabel& label = NewLabel("2");
  label.SetFont(&font);
  Step();
  font.SetReplacement(&digits);
  Step();
  EXPECT_EQ(label.geometry()[0]->material, digits.material());
  // The digits already stand in for this font, so the reverse would close a circle.
  EXPECT_THROW(digits.SetReplacement(&font), std::invalid_argument);

  DestroyNow(&font.object());
  // With its own font gone the label falls back to the default one, which Font::Default() must
  // supply anew after this.
  DestroyNow(Font::Default());
  Step();
  EXPECT_EQ(label.geometry()[0]->material, Font::Default()->material());
}

TEST_F(FontTest, DamagedFilesAreNamed) {
  const std::pair<std::string, const char*> kCases[] = {
      {"Empty.ttf", ""},
      {"Noise.otf", "OTTO and then nothing of use"},
      {"Binary.fnt", "BMF\3"},
      {"Flat.fnt", "common lineHeight=10 base=9 scaleW=0 scaleH=8"},
      {"Alone.fnt", "common lineHeight=10 base=9 scaleW=8 scaleH=8\npage id=0 file=\"gone.png"},
  };
  for (const auto& [name, content] : kCases) {
    package.Write("resources/" + name, content);
    EXPECT_EQ(Resources::Load(name), nullptr);
    EXPECT_TRUE(TakeError(name));
  }
}

}  // namespace
}  // namespace skiff
