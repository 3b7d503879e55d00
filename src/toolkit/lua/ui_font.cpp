/*
 * Describes the font types to the reflection layer, from the files up to the component that labels
 * use. `Font` and `BitmapFont` are objects that stand for font files, `FontSymbol` is a record
 * that links a character sequence to a sprite, and `UIFont` is the component that brings them
 * together.
 */
#include "toolkit/text/fonts/ui_font.h"

#include "engine/base/text.h"
#include "engine/reflect/describe.h"
#include "toolkit/text/fonts/bitmap_font.h"
#include "toolkit/text/fonts/font.h"
#include "toolkit/text/text_style.h"
#include "toolkit/widgets/ui_atlas.h"

namespace skiff {
namespace {

// Weight and slant share one enum, so bold italic is a value of its own and not a combination of
// two.
const auto kFontStyle =
    DescribeEnum<FontStyle>("FontStyle", "The weight and slant of a whole text.",
                            {{"Normal", FontStyle::Normal},
                             {"Bold", FontStyle::Bold},
                             {"Italic", FontStyle::Italic},
                             {"BoldAndItalic", FontStyle::BoldAndItalic}});

const auto kFont = Describe<Font, Object>("Font", "A \".ttf\", \".ttc\" or \".otf\" font file.")
                       .StaticProperty("default", &Font::Default)
                       .Doc("The package's built-in font.")
                       .Property("material", &Font::material);

// Size and material are given with getters alone: a script can look at them but not assign them.
const auto kBitmapFont =
    Describe<BitmapFont, Object>("BitmapFont", "A \".fnt\" file: glyphs drawn beforehand.")
        .Property("size", &BitmapFont::size)
        .Property("material", &BitmapFont::material);

// The sequence is encoded to UTF-8 on each read, so a script gets a string of its own and changes
// the symbol just by assigning a new one. That and the sprite's name are the two values to set;
// the measures below them have no setters.
const auto kSymbol =
    Describe<FontSymbol>("FontSymbol", "A sequence of characters that is printed as a sprite.")
        .Stored(
            "sequence", [](FontSymbol& symbol) { return EncodeUtf8(symbol.sequence()); },
            &FontSymbol::SetSequence)
        .Stored("spriteName", &FontSymbol::spriteName)
        .Property("offsetX", &FontSymbol::offsetX)
        .Property("offsetY", &FontSymbol::offsetY)
        .Property("width", &FontSymbol::width)
        .Property("height", &FontSymbol::height)
        .Property("printWidth", &FontSymbol::printWidth)
        .Property("printHeight", &FontSymbol::printHeight)
        .Doc(
            "Its height, or the text's height in its pixels when that is more; in a label, that is "
            "the font's default size.")
        .Property("advance", &FontSymbol::advance)
        .Property("uvRect", &FontSymbol::uvRect);

// Each stored property has a setter, so an assignment always passes through the font. A symbol's
// `spriteName` is bound directly to its member instead, and changing it makes no call to the font
// that holds the symbol.
const auto kUIFont =
    Describe<UIFont, Component>("UIFont",
                                "A dynamic font, a bitmap font, or the symbols of an atlas. With "
                                "none of these it wraps the "
                                "built-in font.")
        .Stored("replacement", &UIFont::replacement, &UIFont::SetReplacement)
        .Stored("dynamicFont", &UIFont::dynamic_font, &UIFont::SetDynamicFont)
        .Stored("bitmap", &UIFont::bitmap, &UIFont::SetBitmap)
        .Stored("defaultSize", &UIFont::default_size, &UIFont::SetDefaultSize)
        .Doc("The font size at which its bitmap glyphs and its emoji have their own size.")
        .Stored("atlas", &UIFont::atlas, &UIFont::SetAtlas)
        .Stored("material", &UIFont::material, &UIFont::SetMaterial)
        .Stored("symbols", &UIFont::symbols, &UIFont::SetSymbols)
        .Stored("emojiFont", &UIFont::emojiFont, &UIFont::SetEmojiFont)
        .Doc("The font whose symbols are the emoji of the labels that use this one.")
        .Property("isDynamic", &UIFont::is_dynamic)
        .Method("AddSymbol(sequence, spriteName)", &UIFont::AddSymbol)
        .Method("MarkAsChanged()", &UIFont::MarkAsChanged);

}  // namespace
}  // namespace skiff
