// A small screen for labels, and fonts whose measures are known.
#pragma once

#include "engine/base/text.h"
#include "toolkit/text/color_short_text.h"
#include "toolkit/text/fonts/bitmap_font.h"
#include "toolkit/text/fonts/font.h"
#include "toolkit/text/fonts/ui_font.h"
#include "toolkit/text/ui_label.h"
#include "toolkit/ui_fixture.h"
#include "toolkit/widgets/ui_atlas.h"

namespace skiff {

class TextTest : public UITest {
 protected:
  static constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kWhite{};

  TextTest() {
    Host::Current().screen = {.width = 640, .height = 360};
    Step();
  }

  // At font size 20, with its top-left corner in the middle of the screen.
  UILabel& NewLabel(std::string text, int width = 300, int height = 100) {
    auto& label = UITools::AddWidget<UILabel>(*root);
    label.SetPivot(UIPivot::TopLeft);
    label.SetDimensions(width, height);
    label.SetFontSize(20);
    label.SetOverflow(TextOverflow::ClampContent);
    label.SetText(std::move(text));
    return label;
  }

  // "#A" is red and "#B" green.
  void StartShortCodes() {
    auto& codes = SceneObject::New("Codes").AddComponent<ColorShortText>();
    codes.colorArray[0] = kRed;
    codes.colorArray[1] = kGreen;
    Step();
  }

  // The built-in font at default size 20, with blue emoji: "#5" has three frames of 40 by 40
  // pixels, "#51" two of those, and "#12" one of 15 by 10.
  UIFont& FontWithEmoji() {
    auto& texture = Create<Texture>(64, 64);
    texture.Edit().Fill(kBlue);
    auto& atlas = SceneObject::New("Emoji").AddComponent<UIAtlas>();
    auto& emoji = atlas.object().AddComponent<UIFont>();
    UIAtlas::SpriteList sprites;
    for (std::string name : {"#5_00", "#5_01", "#5_02", "#51_00", "#51_01", "#12_00"}) {
      auto& sprite = *sprites.emplace_back(std::make_shared<UISpriteData>());
      sprite.name = name;
      sprite.width = name == "#12_00" ? 15 : 40;
      sprite.height = name == "#12_00" ? 10 : 40;
      emoji.AddSymbol(name, name);
    }
    atlas.SetTexture(&texture);
    atlas.SetSprites(sprites);
    emoji.SetAtlas(&atlas);

    auto& font = SceneObject::New("Font").AddComponent<UIFont>();
    font.SetDefaultSize(20);
    font.SetEmojiFont(&emoji);
    return font;
  }

  // Of size 10, with solid glyphs of 6 by 8 pixels that advance by 7 ("1") and 9 ("2").
  UIFont& DigitFont() {
    Image page(16, 8);
    page.Fill(kWhite);
    package.Write("resources/Fonts/digits_0.png", page.EncodePng());
    package.Write("resources/Fonts/Digits.fnt",
                  "info face=\"Big digits\" size=10\r\n"
                  "common lineHeight=10 base=9 scaleW=16 scaleH=8 pages=1\r\n"
                  "page id=0 file=\"digits_0.png\"\r\n"
                  "char id=49 x=0 y=0 width=6 height=8 xoffset=0 yoffset=1 xadvance=7\r\n"
                  "char id=50 x=8 y=0 width=6 height=8 xoffset=2 yoffset=1 xadvance=9\r\n");
    auto& font = SceneObject::New("Digits").AddComponent<UIFont>();
    font.SetBitmap(Resources::Load<BitmapFont>("Fonts/Digits"));
    return font;
  }
};

}  // namespace skiff
