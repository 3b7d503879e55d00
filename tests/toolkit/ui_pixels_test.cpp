/*
 * Renders small scenes of solid colours and checks the resulting picture, by probing single points
 * and by counting the pixels of an exact colour. Boxes are placed so that the count follows from
 * their overlaps or from the clip regions. This covers drawing order, nested and soft clipping,
 * sliced sprites and the toolkit's shaders.
 */
#include "toolkit/controls/ui_progress_bar.h"
#include "toolkit/ui_fixture.h"
#include "toolkit/widgets/ui_sprite.h"

namespace skiff {
namespace {

constexpr Color kBlack{0, 0, 0};
constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

using UIPixels = UITest;

TEST_F(UIPixels, PanelDepthComesBeforeWidgetDepth) {
  UIPanel& top = Add<UIPanel>("Top");
  // The upper panel shows its blue box over the green one although the widget's depth is lower,
  // and its alpha of 0.5 mixes the two evenly.
  top.SetDepth(1);
  top.SetAlpha(0.5f);
  UITexture& blue = AddBox("Blue", {60, 0}, {100, 40}, &top.object());
  blue.SetColor(kBlue);
  blue.SetDepth(-5);
  UITexture& green = AddBox("Green", {30, 30});
  green.SetColor(kGreen);
  green.SetDepth(2);
  AddBox("Red").SetColor(kRed);
  Step();

  Picture picture = TakePicture();
  EXPECT_THAT(ColorAt(picture, {-40, 0}), IsColor(kRed));
  EXPECT_THAT(ColorAt(picture, {0, 0}), IsColor(kGreen));
  EXPECT_THAT(ColorAt(picture, {30, 0}), IsColor({0, 0.5f, 0.5f}));
  // Green starts at -20 on both axes and hides 70 by 70 of red. Blue touches red only where green
  // already covers it, so it does not affect the count.
  EXPECT_EQ(picture.Count(kRed), 100 * 100 - 70 * 70);
}

TEST_F(UIPixels, NestedPanelsClipTogetherAndSoftEdgesFade) {
  UIPanel& outer = AddClipPanel("Outer", {-200, 0}, {200, 200});
  AddBox("Red", {}, {600, 600}, &outer.object()).SetColor(kRed);
  UIPanel& inner = AddClipPanel("Inner", {80, 0}, {50, 20}, &outer.object());
  // Scaled by 2, the inner region is 100 by 40 and spans x from -170 to -70. The outer one ends at
  // -100, which leaves 70 by 40.
  inner.transform().SetLocalScale({2, 2, 1});
  AddBox("Green", {}, {600, 600}, &inner.object()).SetColor(kGreen);
  UIPanel& soft = AddClipPanel("Soft", {200, 0}, {200, 200});
  // The fade is 40 wide at the left and right edges. The region starts at x = 100, so 120 is
  // halfway through it, while the top edge stays sharp.
  soft.clipSoftness = {40, 0};
  AddBox("Blue", {}, {600, 600}, &soft.object()).SetColor(kBlue);
  Step();

  Picture picture = TakePicture();
  EXPECT_EQ(picture.Count(kGreen), 70 * 40);
  EXPECT_EQ(picture.Count(kRed), 200 * 200 - 70 * 40);
  EXPECT_THAT(ColorAt(picture, {200, 99}), IsColor(kBlue));
  EXPECT_THAT(ColorAt(picture, {120, 0}), IsColor({0, 0, 0.5f}));
  EXPECT_THAT(ColorAt(picture, {99, 0}), IsColor(kBlack));
}

TEST_F(UIPixels, ASlicedSpriteKeepsItsRimEvenAsAProgressBar) {
  // The top-left quarter is the sprite: green, in a red rim of two pixels.
  Texture& texture = Create<Texture>(16, 16);
  // Filtering between texels would blend the colours and upset the exact counts.
  texture.filter_mode = FilterMode::Point;
  texture.Edit().Fill(kBlue);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      // SetPixel counts rows from the bottom, hence 15 - y for the top rows.
      texture.SetPixel(x, 15 - y, std::min({x, y, 7 - x, 7 - y}) < 2 ? kRed : kGreen);
    }
  }
  SceneObject& bar = Build(R"({"components": [
      {"type": "UIAtlas", "texture": {"asset": "any"},
       "sprites": [{"name": "frame", "width": 8, "height": 8, "border": [2, 2, 2, 2]}]},
      {"type": "UISprite", "atlas": {"ref": ""}, "spriteName": "frame", "spriteType": "Sliced",
       "width": 400, "height": 40},
      {"type": "UIProgressBar", "foregroundWidget": {"ref": ""}, "value": 0.25}]})",
                           [&](const std::string&) { return &texture; });
  Step();

  Picture picture = TakePicture();
  // A quarter of 400 is 100 wide. The rim keeps its 2 pixels on each side, so 96 by 36 remain
  // green.
  EXPECT_EQ(picture.Count(kGreen), 96 * 36);
  EXPECT_EQ(picture.Count(kRed), 100 * 40 - 96 * 36);
  EXPECT_THAT(ColorAt(picture, {-150, 0}), IsColor(kGreen));

  // A value below zero counts as empty, and not even the rim may remain.
  bar.GetComponent<UIProgressBar>()->SetValue(-1);
  Step();
  EXPECT_EQ(TakePicture().Count(kRed), 0);
}

TEST_F(UIPixels, EveryShaderOfTheToolkitDrawsAndClips) {
  // The box is far larger than the clip region, so exactly 10 * 10 pixels show that a shader both
  // draws and clips.
  UIPanel& clip = AddClipPanel("Clip", {}, {10, 10});
  UITexture& box = AddBox("Box", {}, {100, 100}, &clip.object());
  box.SetColor(kGreen);
  for (const char* name : {"Unlit/Split Alpha Colored", "Unlit/Premultiplied Colored", "Unlit/Text",
                           "GUI/Text Shader"}) {
    box.SetMaterial(&Create<Material>(Shader::Find(name)));
    Step();
    EXPECT_EQ(TakePicture().Count(kGreen), 100) << name;
  }
}

}  // namespace
}  // namespace skiff
