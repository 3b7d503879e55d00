/*
 * Packs a few small assets, installs them and loads them back, to check that a font's image and a
 * texture's language variant are found in packed content. Each test adds its files before Install
 * and uses the loader only after it.
 */
#include "assets/content_test.h"
#include "engine/content/object_template.h"
#include "engine/host/preferences.h"
#include "toolkit/text/ui_label.h"
#include "toolkit/widgets/ui_texture.h"
#include "ui/texture_variants.h"

namespace skiff {
namespace {

using PackedContentTest = ContentTest;

TEST_F(PackedContentTest, ABitmapFontBringsItsImageFromAnotherBundle) {
  AddAsset("Font/Digits_0.png", Image(8, 8).EncodePng());
  // Character 49 is the digit 1 and advances by 7, so the text 11 measures 14 across and one line
  // of 8 high at font size 8.
  AddAsset("Font/Digits.fnt",
           "common lineHeight=8 base=8 scaleW=8 scaleH=8\npage id=0 file=\"Digits_0.png\"\n"
           "char id=49 x=0 y=0 width=6 height=8 xoffset=0 yoffset=0 xadvance=7\n");
  AddAsset("UI/Score.prefab", R"({"components": [
    {"type": "UIFont", "bitmap": {"asset": "Font/Digits.fnt"}},
    {"type": "UILabel", "bitmapFont": {"ref": ""}, "fontSize": 8, "text": "11"}]})");
  Install();
  auto* score = dynamic_cast<SceneObject*>(loader().LoadAsset("UI/Score.prefab"));
  ASSERT_TRUE(score);
  EXPECT_EQ(Instantiate(*score).GetComponent<UILabel>()->printed_size(), Vector2(14, 8));
}

TEST_F(PackedContentTest, ATextureWidgetShowsItsLanguagesVariant) {
  source.Write("pack.json", R"({"languages": ["English"]})");
  AddAsset("Texture/Logo.png", Image(1, 1).EncodePng());
  AddAsset("Texture_English/Logo.png", Image(2, 2).EncodePng());
  Install();
  EnableTextureVariants();
  auto shown_width = [](const std::string& path) {
    // The widget starts with a texture 7 wide, a width that neither logo has, so 7 means that
    // nothing replaced it and 2 that the English logo did.
    auto& widget = ParseTemplate("{}").AddComponent<UITexture>();
    widget.SetMainTexture(&Create<Texture>(7, 7));
    widget.SetMutiTexPath(path);
    return Instantiate(widget.object()).GetComponent<UITexture>()->main_texture()->width();
  };
  EXPECT_EQ(shown_width("Texture/Logo.png"), 7);

  Preferences::SetString("GameLanguageName", "English");
  loader().UpdateLanguageName();
  EXPECT_EQ(shown_width("Texture/Logo.png"), 2);
  // A variant that can't be loaded leaves the widget's own texture in place and reports two
  // errors.
  EXPECT_EQ(shown_width("Texture/Gone.png"), 7);
  EXPECT_TRUE(TakeError("Info Missing"));
  EXPECT_TRUE(TakeError("..MultiLanguage Texture loading error:Texture_English/Gone.png"));
}

}  // namespace
}  // namespace skiff
