/*
 * Gives scripts a set of functions on UI hierarchies that belong to no object. Two of them go
 * through lambdas, so that an argument left out by the script picks a default.
 */
#include "toolkit/ui_tools.h"
#include "engine/reflect/describe.h"

namespace skiff {
namespace {

const auto kUITools =
    DescribeStatics("UITools", "Small operations on UI hierarchies.")
        .Static("AddChild(parent, original)",
                [](SceneObject& parent, const SceneObject* original) -> SceneObject& {
                  // The two C++ overloads become one script function: without an original the
                  // parent gets an empty object, otherwise a copy.
                  return original ? UITools::AddChild(parent, *original)
                                  : UITools::AddChild(parent);
                })
        .Doc("A copy of `original`, or an empty object, at the parent's origin and on its layer.")
        .Static("AddWidgetCollider(object)", &UITools::AddWidgetCollider)
        .Static("DestroyChildren(parent)", &UITools::DestroyChildren)
        .Static("NextDepth(object)", &UITools::NextDepth)
        .Doc("One above the greatest depth of the widgets on and below it.")
        .Static("CalculateRelativeWidgetBounds(space, content)",
                [](const Transform& space, const Transform* content) {
                  // Without content the space is measured against itself, which gives the bounds
                  // of its own widgets in its own local space.
                  return UITools::CalculateRelativeWidgetBounds(space, content ? *content : space);
                })
        .Doc(
            "What the widgets of `content`, or else of `space`, cover in the local space of "
            "`space`.")
        .Static("CalculateRaycastDepth(object)", &UITools::CalculateRaycastDepth);

}  // namespace
}  // namespace skiff
