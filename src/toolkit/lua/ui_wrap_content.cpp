/*
 * Gives scripts the component that reuses a few children to show a long list.
 */
#include "toolkit/scrolling/ui_wrap_content.h"
#include "engine/reflect/describe.h"

namespace skiff {
namespace {

// Equal indices mean endless, so a list of a single index cannot be asked for this way. Scripts
// fill the items in onInitializeItem; when their data changes while the indices do not, Refresh
// has it called again.
const auto kUIWrapContent =
    Describe<UIWrapContent, Component>(
        "UIWrapContent", "Makes a long or endless list in a scroll view out of a few children.")
        .Stored("itemSize", &UIWrapContent::itemSize)
        .Stored("minIndex", &UIWrapContent::minIndex)
        .Stored("maxIndex", &UIWrapContent::maxIndex)
        .Doc("The list is endless when this equals `minIndex`.")
        .Property("onInitializeItem", &UIWrapContent::onInitializeItem)
        .Doc("Called with an item, its place among the children and the index that it now shows.")
        .Method("WrapContent()", &UIWrapContent::WrapContent)
        .Method("Refresh()", &UIWrapContent::Refresh)
        .Doc("Initialises every item again.");

}  // namespace
}  // namespace skiff
