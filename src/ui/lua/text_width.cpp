#include "ui/text_width.h"

#include "engine/reflect/describe.h"
#include "toolkit/text/ui_label.h"

namespace skiff {
namespace {

const auto kTextWidth =
    DescribeStatics("Utils")
        .Static("GetTextPexelLength(text, label)", &Utils::GetTextPexelLength)
        .ExactCount()
        .Doc("The width of a plain text in the label's font, at its font size.")
        .Static("SubTextByPexelLength(text, length, label)", &Utils::SubTextByPexelLength)
        .ExactCount()
        .Doc(
            "The beginning of the text that is at most `length` wide, and the whole text's width.");

}  // namespace
}  // namespace skiff
