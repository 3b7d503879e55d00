/*
 * Gives scripts the label, its two enums and the two classes that draw and animate its emoji. The
 * label's description is put together in steps, because its style fields are added by free
 * functions that take the unfinished description.
 */
#include "toolkit/text/ui_label.h"

#include "toolkit/lua/text_style_properties.h"
#include "toolkit/text/emoji/emoji_animation_controller.h"
#include "toolkit/text/emoji/ui_emoji_texture.h"

namespace skiff {
namespace {

// The strings are the names that scripts use, so renaming an enumerator in C++ leaves scripts
// working, while changing a string does not.
const auto kOverflow = DescribeEnum<TextOverflow>(
    "UILabel.Overflow", "What a label does with a text that is larger than it is.",
    {{"ShrinkContent", TextOverflow::ShrinkContent},
     {"ClampContent", TextOverflow::ClampContent},
     {"ResizeFreely", TextOverflow::ResizeFreely},
     {"ResizeHeight", TextOverflow::ResizeHeight}});

const auto kEffect = DescribeEnum<TextEffect>("UILabel.Effect", "What is drawn under a text.",
                                              {{"None", TextEffect::None},
                                               {"Shadow", TextEffect::Shadow},
                                               {"Outline", TextEffect::Outline},
                                               {"Outline8", TextEffect::Outline8}});

// A lambda called on the spot, so that the description can be a local variable while it grows and
// still end up in a constant.
const auto kLabel = [] {
  // Colours in the markup nest like a stack: in "[FF0000]a[00FF00]b[-]c[-]" the b is green and the
  // c is red again, since the first [-] pops only the green.
  auto label =
      WithTextStyle(Describe<UILabel, UIWidget>("UILabel",
                                                "A widget that shows a text. Markup: [RRGGBB], "
                                                "[RRGGBBAA] and #A to #Z push a colour, [-] and "
                                                "#n pop it; [b], [i], [u], [s], [sub], [sup], [c] "
                                                "(untinted) and [url=id] each end with their "
                                                "[/...] form."));
  // The member pointer is a template argument and the string is the scripts' name for it, which
  // need not match: textBold is mTextBold to them.
  DescribeStyleField<&LabelStyle::material>(label, "material");
  DescribeStyleField<&LabelStyle::textBold>(label, "mTextBold");
  DescribeStyleField<&LabelStyle::adjustSpacingX>(label, "mAdjustSpacingX");
  // Documents mAdjustSpacingX, the entry added last. A field described between the two would take
  // this text for itself.
  label.Doc("Spreads the characters over the label's width.");
  // customModifier is bound with a setter, while printedSize, processedText and mEmojiTex name
  // only a getter. GetTextStyleData and SetTextStyleData belong together: the table from the first
  // is the one the second takes, and as it must be complete, a script that wants to change one key
  // should read the table, edit it and hand it back whole.
  return label.Stored("mTextStyle", &UILabel::mTextStyle)
      .Doc("A style name of the scripts' own.")
      .Property("customModifier", &UILabel::customModifier, &UILabel::SetCustomModifier)
      .Doc("A function from the text to the text to show.")
      .Property("printedSize", &UILabel::printed_size)
      .Property("processedText", &UILabel::processed_text)
      .Doc("What is shown: with a line feed at each wrap, and without what found no room.")
      .Property("mEmojiTex", &UILabel::emoji_texture)
      .Method("GetUrlAtPosition(worldPoint)", &UILabel::GetUrlAtPosition)
      .Doc("The id of the link there, or nil.")
      .Method("GetCharacterIndexAtPosition(worldPoint)", &UILabel::GetCharacterIndexAtPosition)
      .Doc("Where a caret would go, counted from 0.")
      .Method("GetTextStyleData()", &UILabel::GetTextStyleData)
      .Doc("Its style and colour as a table of 28 keys, with false for no font or material.")
      .Method("SetTextStyleData(data)", &UILabel::SetTextStyleData)
      .Doc("Takes such a table; a missing or mistyped key is an error and changes nothing.")
      .Method("UpdateMirelText()", &UILabel::UpdateMirelText)
      .Doc("Sets `MirelText` up to measure as this label does.")
      .Method("UpdateEmoji()", &UILabel::UpdateEmoji)
      .Method("CleanUpEmojiTexture()", &UILabel::CleanUpEmojiTexture);
}();

// Adds no members of its own to those of UITexture.
const auto kEmojiTexture = Describe<UIEmojiTexture, UITexture>(
    "UIEmojiTexture", "Draws the emoji of the label above it, which makes it when it needs it.");

const auto kEmojiAnimation =
    Describe<EmojiAnimationController, Component>("EmojiAnimationController",
                                                  "Animates the emoji of the label beside it.")
        .Method("SetEmojiText(content)", &EmojiAnimationController::SetEmojiText)
        .Doc("Sets the label's text, with emoji written as \"#12\". False for a plain text.");

}  // namespace
}  // namespace skiff
