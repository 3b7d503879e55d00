/*
 * Checks that text is measured and cut by whole characters, in pixels of the label's font.
 */
#include "toolkit/text/text_fixture.h"

namespace skiff {
namespace {

using TextWidthTest = TextTest;

TEST_F(TextWidthTest, MeasuresAndCutsByCharacter) {
  UILabel& label = NewLabel("Wi 好");
  SetGlobal("label", label);
  EXPECT_EQ(Eval<float>("Utils.GetTextPexelLength(label.text, label)"), label.printed_size().x);
  // Each character is 20 wide, so 39 fits one and 40 fits two. The second result is the width of
  // the uncut text.
  Run(R"(
    for length, expected in pairs{[0] = "", [39] = "一", [40] = "一二", [99] = "一二三"} do
      local cut, whole = Utils.SubTextByPexelLength("一二三", length, label)
      assert(cut == expected and whole == 60, cut)
    end
  )");

  label.SetFont(&DigitFont());
  EXPECT_THAT(ErrorOf("Utils.GetTextPexelLength('1', label)"),
              testing::HasSubstr("no dynamic font"));
}

}  // namespace
}  // namespace skiff
