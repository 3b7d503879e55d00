// The properties of a `TextStyle`, for the description of a label of either kind.
#pragma once

#include "engine/reflect/describe.h"
#include "toolkit/text/fonts/font.h"
#include "toolkit/text/fonts/ui_font.h"
#include "toolkit/text/text_style.h"

namespace skiff {

// Describes a single member of the style. The member is a template argument, so the lambdas can
// name it without capturing anything, and a caller spells out just the member while `Label` is
// deduced. `Field` is the member's type without reference and const, which lets the setter take a
// plain value.
template <auto field, class Label>
void DescribeStyleField(Description<Label>& label, std::string_view name) {
  using Field = std::remove_cvref_t<decltype(std::declval<Label>().style().*field)>;
  // Reads go straight to the style, but writes go through the label's `Set`, so the label is told
  // of each change.
  label.Stored(
      name, [](Label& self) { return self.style().*field; },
      [](Label& self, Field value) { self.Set(field, value); });
}

// Takes a description, adds the shared properties and returns it, so that a label's own properties
// can be chained on. Any `Label` fits that has the members named here, such as `style`, `Set` and
// `SetFont`; one without them fails to compile.
template <class Label>
Description<Label> WithTextStyle(Description<Label> label) {
  label.Stored("text", &Label::text, &Label::SetText);
  label
      .Stored(
          "bitmapFont", [](Label& self) { return self.style().font; }, &Label::SetFont)
      .Doc("Its `UIFont`, of either kind. Setting one drops the true-type font.");
  label
      .Stored(
          "mTrueTypeFont", [](Label& self) { return self.style().trueTypeFont; },
          &Label::SetTrueTypeFont)
      .Doc("The font file that it uses without a `UIFont`.");
  label
      .Property(
          "trueTypeFont",
          [](Label& self) {
            // A `UIFont` takes precedence: while one is set, the answer is its `dynamic_font()`,
            // whatever that gives, with no fallback to the label's own file.
            const TextStyle& style = self.style();
            return style.font ? style.font->dynamic_font() : style.trueTypeFont.get();
          },
          &Label::SetTrueTypeFont)
      .Doc("Its own font file, or its `UIFont`'s. Setting one drops the `UIFont`.");

  DescribeStyleField<&TextStyle::fontSize>(label, "fontSize");
  DescribeStyleField<&TextStyle::fontStyle>(label, "fontStyle");
  DescribeStyleField<&TextStyle::alignment>(label, "alignment");
  DescribeStyleField<&TextStyle::encoding>(label, "supportEncoding");
  // `DescribeStyleField` returns nothing to chain on, so the text is added through `label` and has
  // to follow directly after the property that it describes.
  label.Doc("Whether markup and emoji codes are read.");
  DescribeStyleField<&TextStyle::symbolStyle>(label, "symbolStyle");
  DescribeStyleField<&TextStyle::maxLineCount>(label, "maxLineCount");
  label.Doc("0 for any number.");
  DescribeStyleField<&TextStyle::overflow>(label, "overflowMethod");
  DescribeStyleField<&TextStyle::effectStyle>(label, "effectStyle");
  DescribeStyleField<&TextStyle::effectColor>(label, "effectColor");
  DescribeStyleField<&TextStyle::effectDistance>(label, "effectDistance");
  DescribeStyleField<&TextStyle::applyGradient>(label, "applyGradient");
  DescribeStyleField<&TextStyle::gradientTop>(label, "gradientTop");
  DescribeStyleField<&TextStyle::gradientBottom>(label, "gradientBottom");
  DescribeStyleField<&TextStyle::spacingX>(label, "spacingX");
  DescribeStyleField<&TextStyle::spacingY>(label, "spacingY");
  DescribeStyleField<&TextStyle::useFloatSpacing>(label, "useFloatSpacing");
  DescribeStyleField<&TextStyle::floatSpacingX>(label, "floatSpacingX");
  DescribeStyleField<&TextStyle::floatSpacingY>(label, "floatSpacingY");
  // Worked out from the style at each read, and given without a setter.
  label.Property("effectiveSpacingX",
                 [](Label& self) { return self.style().EffectiveSpacing().x; });
  label.Property("effectiveSpacingY",
                 [](Label& self) { return self.style().EffectiveSpacing().y; });
  return label;
}

}  // namespace skiff
