/*
 * Describes the text printer, its enums and the component with the colour codes to the reflection
 * layer. The constants are there for what their initialisers do; nothing here reads them. The
 * printer's settings all live in the one object that `Current()` returns, so a script sets the
 * values it wants, calls `Update()`, and then measures or wraps text with them.
 */
#include "toolkit/text/mirel_text.h"

#include "engine/base/text.h"
#include "engine/reflect/describe.h"
#include "toolkit/text/color_short_text.h"
#include "toolkit/text/fonts/ui_font.h"

namespace skiff {
namespace {

using namespace MirelText;

// The strings are independent of the enumerators' spelling, so renaming an enumerator leaves the
// name that scripts use unchanged.
const auto kAlignment = DescribeEnum<Alignment>(
    "MirelText.Alignment", "How lines are aligned. A label's automatic one follows its pivot.",
    {{"Automatic", Alignment::Automatic},
     {"Left", Alignment::Left},
     {"Center", Alignment::Center},
     {"Right", Alignment::Right},
     {"Justified", Alignment::Justified}});

const auto kSymbolStyle = DescribeEnum<SymbolStyle>(
    "MirelText.SymbolStyle", "Emoji are left as text, drawn in their own colours, or tinted.",
    {{"None", SymbolStyle::None},
     {"Normal", SymbolStyle::Normal},
     {"Colored", SymbolStyle::Colored}});

// Each variable is a function that returns a reference. `Current()` is therefore looked up at each
// access and not once at registration, and the `auto&` is what lets a write reach the object
// itself: a plain return type would hand out a copy.
const auto kMirelText =
    DescribeStatics("MirelText",
                    "The text printer. `label:UpdateMirelText()` sets it up as for that label.")
        .StaticVariable(
            "emojiFont", []() -> auto& { return Current().emojiFont; })
        .StaticVariable(
            "maxEmojiHeight", []() -> auto& { return Current().maxEmojiHeight; })
        .StaticVariable(
            "emojiScale", []() -> auto& { return Current().emojiScale; })
        .StaticVariable(
            "textBold", []() -> auto& { return Current().textBold; })
        .StaticVariable(
            "fontSize", []() -> auto& { return Current().fontSize; })
        .StaticVariable(
            "regionWidth", []() -> auto& { return Current().regionWidth; })
        .StaticVariable(
            "regionHeight", []() -> auto& { return Current().regionHeight; })
        .Static("Update()", [] { Current().Update(); })
        .Doc("For after a change to the values above.")
        .Static("GetSymbol(text, index, textLength)",
                [](std::string_view text, size_t index, size_t length) {
                  // The text is decoded first so that positions count characters and not UTF-8
                  // bytes: in "é#1" the "#" is at 1, though its byte offset is 2. Each call
                  // decodes the whole text again.
                  return GetSymbol(DecodeUtf8(text), index, length);
                })
        .Doc("The emoji that starts at `index`, counted in characters from 0, or nil.")
        .Static("CalculatePrintedSize(text)", &CalculatePrintedSize)
        .Static("WrapText(text)",
                [](std::string_view text) {
                  WrappedText wrapped = WrapText(text);
                  return std::pair(wrapped.text, wrapped.fits);
                })
        .Doc("The text with a line feed at each wrap, and whether all of it found room.")
        .Static("StripSymbols(text)", &StripSymbols)
        .Doc("The text without its markup. Emoji codes stay.")
        .Static("EncodeColor(color)", &EncodeColor)
        .Doc("\"RRGGBB\".");

// `Instance` is given with a getter alone, while `colorArray` is bound directly to the member.
const auto kColorShortText =
    Describe<ColorShortText, Component>(
        "ColorShortText", "The colours of the codes \"#A\" to \"#Z\", from its start on.")
        .Stored("colorArray", &ColorShortText::colorArray)
        .Doc("From \"#A\" on. An entry of transparent black gives no code.")
        .StaticProperty("Instance", &ColorShortText::Instance);

}  // namespace
}  // namespace skiff
