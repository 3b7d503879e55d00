/*
 * Gives scripts the popup list and the enum for where it opens. Scripts can fill it either by
 * setting items as a whole or through AddItem and Clear, which work on that same vector.
 */
#include "toolkit/text/ui_popup_list.h"

#include "engine/reflect/describe.h"
#include "engine/render/material.h"
#include "toolkit/widgets/ui_atlas.h"

namespace skiff {
namespace {

using Position = UIPopupList::Position;

// Above and Below fix the side, whereas Auto leaves the choice to the list.
const auto kPosition = DescribeEnum<Position>(
    "UIPopupList.Position",
    "Where the list opens: by itself below, unless only above there is room.",
    {{"Auto", Position::Auto}, {"Above", Position::Above}, {"Below", Position::Below}});

// AddItem appends without looking for duplicates, and takes its text by value so that it can move
// it into the vector. Clear empties the items only: value keeps its text, and neither of the two
// opens or closes the list. A write to value goes through SetValue.
const auto kPopupList =
    Describe<UIPopupList, Component>(
        "UIPopupList", "A choice among texts, opened by a click. Its object needs a collider.")
        .Stored("items", &UIPopupList::items)
        .Stored("label", &UIPopupList::label)
        .Doc("Shows the value and lends the items its style; by default, the first one below.")
        .Stored("value", &UIPopupList::value, &UIPopupList::SetValue)
        .Stored("position", &UIPopupList::position)
        .Stored("padding", &UIPopupList::padding)
        .Stored("atlas", &UIPopupList::atlas)
        .Stored("backgroundSprite", &UIPopupList::backgroundSprite)
        .Stored("highlightSprite", &UIPopupList::highlightSprite)
        .Stored("textColor", &UIPopupList::textColor)
        .Stored("backgroundColor", &UIPopupList::backgroundColor)
        .Stored("highlightColor", &UIPopupList::highlightColor)
        .Property("onChange", &UIPopupList::onChange)
        .Property("isOpen", &UIPopupList::is_open)
        .Method("AddItem(text)",
                [](UIPopupList& list, std::string text) { list.items.push_back(std::move(text)); })
        .Method("Clear()", [](UIPopupList& list) { list.items.clear(); })
        .Method("Show()", &UIPopupList::Show)
        .Method("Close()", &UIPopupList::Close);

}  // namespace
}  // namespace skiff
