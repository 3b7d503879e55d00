/*
 * Describes the arranger and the two layouts built on it to the reflection layer. What they share,
 * such as sorting, pivot and the calls that reposition, is described once on the arranger, which
 * the grid and the table name as their base. Constants in one source file are initialised from top
 * to bottom, so the base is described before both.
 */
#include "toolkit/layout/ui_grid.h"
#include "engine/reflect/describe.h"
#include "toolkit/layout/ui_table.h"

namespace skiff {
namespace {

const auto kSorting = DescribeEnum<UIArranger::Sorting>(
    "UIArranger.Sorting", "Children are taken in the order of the hierarchy, or of their names.",
    {{"None", UIArranger::Sorting::None}, {"Alphabetic", UIArranger::Sorting::Alphabetic}});

// The fields have no setters, so a change to one moves nothing until `Reposition` or
// `RepositionLater` is called.
const auto kUIArranger =
    Describe<UIArranger, Component>(
        "UIArranger", "Places its children: once before it is first drawn, and then when asked to.")
        .Stored("sorting", &UIArranger::sorting)
        .Stored("hideInactive", &UIArranger::hideInactive)
        .Stored("pivot", &UIArranger::pivot)
        .Method("GetChildList()", &UIArranger::GetChildList)
        .Method("Reposition()", &UIArranger::Reposition)
        .Method("RepositionLater()", &UIArranger::RepositionLater)
        .Doc("Once, before the next drawing.");

const auto kArrangement = DescribeEnum<UIGrid::Arrangement>(
    "UIGrid.Arrangement", "A grid fills rows, or columns.",
    {{"Horizontal", UIGrid::Arrangement::Horizontal}, {"Vertical", UIGrid::Arrangement::Vertical}});

const auto kUIGrid =
    Describe<UIGrid, UIArranger>("UIGrid", "Places its children a fixed distance apart.")
        .Stored("arrangement", &UIGrid::arrangement)
        .Stored("maxPerLine", &UIGrid::maxPerLine)
        .Doc("0 for a single line.")
        .Stored("cellWidth", &UIGrid::cellWidth)
        .Stored("cellHeight", &UIGrid::cellHeight);

// The same goes for the columns, padding and alignment here: they are read when the children are
// next placed.
const auto kUITable =
    Describe<UITable, UIArranger>("UITable", "Places its children by the size of their widgets.")
        .Stored("columns", &UITable::columns)
        .Doc("0 for a single row.")
        .Stored("padding", &UITable::padding)
        .Doc("The gap between two columns, and between two rows.")
        .Stored("cellAlignment", &UITable::cellAlignment);

}  // namespace
}  // namespace skiff
