/*
 * Gives scripts the scroll view and its helpers: the component that passes drags on to a view from
 * outside it, and the spring that moves an object to a position. Drags, the wheel and script calls
 * all move the same panel. Momentum and springs carry the movement on afterwards, and the
 * callbacks tell scripts when each phase starts or ends.
 */
#include "engine/reflect/describe.h"
#include "toolkit/controls/ui_scroll_bar.h"
#include "toolkit/scrolling/ui_center_on_child.h"
#include "toolkit/scrolling/ui_drag_scroll_view.h"
#include "toolkit/scrolling/ui_spring.h"

namespace skiff {
namespace {

using Movement = UIScrollView::Movement;
using DragEffect = UIScrollView::DragEffect;

const auto kMovement =
    DescribeEnum<Movement>("UIScrollView.Movement", "The ways in which a view scrolls.",
                           {{"Horizontal", Movement::Horizontal},
                            {"Vertical", Movement::Vertical},
                            {"Unrestricted", Movement::Unrestricted}});

// The three go up in steps: None stops at once, Momentum adds the glide, and MomentumAndSpring
// adds the pull past an end.
const auto kDragEffect = DescribeEnum<DragEffect>(
    "UIScrollView.DragEffect",
    "Whether a view glides on when let go, and whether it can be pulled past its ends.",
    {{"None", DragEffect::None},
     {"Momentum", DragEffect::Momentum},
     {"MomentumAndSpring", DragEffect::MomentumAndSpring}});

// dragAmount counts y downwards from the top, so (0, 1) is the left end of the bottom. It is read
// as one value but set through SetDragAmount, which takes x and y apart. A drag let go at 300
// units a second with a momentumAmount of 0.5 starts to glide at 150. centerOnChild is read
// through a lambda that returns it, which gives scripts a way to look at it but none to replace
// it.
const auto kUIScrollView =
    Describe<UIScrollView, Component>(
        "UIScrollView", "Scrolls the panel of its object by drags and the wheel within it.")
        .Stored("movement", &UIScrollView::movement)
        .Stored("dragEffect", &UIScrollView::dragEffect)
        .Stored("restrictWithinPanel", &UIScrollView::restrictWithinPanel)
        .Stored("disableDragIfFits", &UIScrollView::disableDragIfFits)
        .Stored("contentPivot", &UIScrollView::contentPivot)
        .Doc("Where `ResetPosition` goes, and where content smaller than the view is kept.")
        .Stored("scrollWheelStep", &UIScrollView::scrollWheelStep)
        .Stored("momentumAmount", &UIScrollView::momentumAmount)
        .Doc("Multiplies the speed at which a drag is let go.")
        .Stored("horizontalScrollBar", &UIScrollView::horizontalScrollBar)
        .Stored("verticalScrollBar", &UIScrollView::verticalScrollBar)
        .Property("currentMomentum", &UIScrollView::currentMomentum)
        .Doc("In units a second.")
        .Property("panel", &UIScrollView::panel)
        .Property("bounds", &UIScrollView::bounds)
        .Property("isDragging", &UIScrollView::is_dragging)
        .Property("centerOnChild", [](const UIScrollView& self) { return self.centerOnChild; })
        .Property("dragAmount", &UIScrollView::drag_amount)
        .Doc("From (0, 0) at the left and top of the content to (1, 1).")
        .Property("onDragStarted", &UIScrollView::onDragStarted)
        .Property("onDragFinished", &UIScrollView::onDragFinished)
        .Property("onMomentumMove", &UIScrollView::onMomentumMove)
        .Property("onStoppedMoving", &UIScrollView::onStoppedMoving)
        .Method("SetDragAmount(x, y)", &UIScrollView::SetDragAmount)
        .Method("ResetPosition()", &UIScrollView::ResetPosition)
        .Method("MoveRelative(offset)", &UIScrollView::MoveRelative)
        .Method("RestrictWithinBounds(instant, horizontal, vertical)",
                [](UIScrollView& self, bool instant, std::optional<bool> horizontal,
                   std::optional<bool> vertical) {
                  // A script may leave out the last two arguments, and a missing one counts as
                  // true: RestrictWithinBounds(true) works on both axes. An explicit false is
                  // kept, so (true, true, false) brings the content back only sideways. The
                  // argument `instant` has no such default.
                  return self.RestrictWithinBounds(instant, horizontal.value_or(true),
                                                   vertical.value_or(true));
                })
        .Doc("Brings the content back from past an end; false when it was not there.")
        .Method("SpringTo(localPosition, strength, onFinished)", &UIScrollView::SpringTo)
        .Method("DisableSpring()", &UIScrollView::DisableSpring)
        .Method("Press(pressed)", &UIScrollView::Press)
        .Method("Scroll(notches)", &UIScrollView::Scroll);

// The object needs no place below the view, as scrollView names the view to scroll.
const auto kUIDragScrollView =
    Describe<UIDragScrollView, Component>(
        "UIDragScrollView",
        "Lets an object outside a scroll view, such as its background, scroll it.")
        .Stored("scrollView", &UIDragScrollView::scrollView);

// It works while enabled, so disabling it stops the movement on the way. Its strength and
// onFinished match the last two arguments of the view's SpringTo.
const auto kUISpring =
    Describe<UISpring, Component>(
        "UISpring", "Moves or scrolls its object towards a local position while enabled.")
        .Stored("target", &UISpring::target)
        .Stored("strength", &UISpring::strength)
        .Property("onFinished", &UISpring::onFinished);

}  // namespace
}  // namespace skiff
