#include "engine/reflect/describe.h"
#include "ui/lists/horizontal_loop_grid_control.h"
#include "ui/lists/vertical_loop_grid_control.h"
#include "ui/lists/vertical_loop_table_control.h"

namespace skiff {
namespace {

using GridList = LoopGridControl;
using TableList = VerticalLoopTableControl;

const auto kScrollView =
    Describe<LoopScrollView, UIScrollView>(
        "LoopScrollView",
        "The scroll view of a recycling list. Its local position and its panel's clip offset count "
        "from the list's start while the list spans less than 2^22 units. Far down a longer list, "
        "the list now and then takes the view back with the items, which changes nothing that "
        "shows but keeps positions exact; they then count from a point near the view.")
        .Stored("ChildScrolls", &LoopScrollView::ChildScrolls)
        .Doc("Each follows it, by the ratio of their momentum amounts. Assign the whole table.")
        .Property("OriginalLocalPos", &LoopScrollView::OriginalLocalPos)
        .Doc("Where it springs back to from past its top, counted from where the list began.")
        .Method("Init(onMove)", &LoopScrollView::Init)
        .Method("ResetSpring()", &LoopScrollView::ResetSpring);

const auto kList =
    Describe<LoopList, Component>("LoopList",
                                  "A list of any length, shown by a few recycled items.")
        .Stored("ItemGameObject", &LoopList::ItemGameObject)
        .Doc("The template of the items.")
        .Stored("ScrollView", &LoopList::ScrollView)
        .Stored("ScrollViewPanel", &LoopList::ScrollViewPanel)
        .Property("PanelOriginalPos", &LoopList::PanelOriginalPos)
        .Property("UserTotalNum", &LoopList::UserTotalNum)
        .Property("UpdateItemLua", &LoopList::UpdateItemLua)
        .Property("InitCallBack", &LoopList::InitCallBack)
        .Property("Items", &LoopList::Items)
        .Property("ItemsObjPos", &LoopList::ItemsObjPos)
        .Doc("The data index of each slot, counted from 0.")
        .Property("InitTotalCount", &LoopList::InitTotalCount)
        .Property("HasInit", &LoopList::HasInit)
        .Method("InitScroll(totalNum, onItem)", &LoopList::InitScroll)
        .Doc(
            "`onItem(item, index, slot)` fills an item; both count from 1. A negative `totalNum` "
            "only sets the function.")
        .Method("ResetCount(totalNum)", &LoopList::ResetCount)
        .Doc("Goes back to the start, with a new count.")
        .Method("ChangeCount(totalNum)", &LoopList::ChangeCount)
        .Doc("Stays where it is, if it can; a table that shrinks goes back to the top.")
        .Method("SetInitCallBack(onReady)",
                [](LoopList& self, std::function<void()> on_ready) {
                  self.InitCallBack = std::move(on_ready);
                })
        .Doc("Called once, when the items have been made.");

const auto kGrid =
    Describe<GridList, LoopList>(
        "LoopGridControl",
        "A recycling list of equal cells. Its scroll view belongs at the origin of its parent.")
        .Stored("Grid", &GridList::Grid)
        .Stored("VisibleLine", &GridList::VisibleLine)
        .Doc("Lines in view; 0 to take it from the panel.")
        .Stored("MinFirstIndex", &GridList::MinFirstIndex)
        .Property("GridOriginalPos", &GridList::GridOriginalPos)
        .Property("CurrentFirstIndex", &GridList::CurrentFirstIndex)
        .Doc("The first line that the items cover, counted from 0.")
        .Property("MaxFirstIndex", &GridList::MaxFirstIndex)
        .Property("IsVertical", [](GridList& self) { return self.shape().IsVertical; })
        .Property("ItemLength", [](GridList& self) { return self.shape().ItemLength; })
        .Property("VisibleCount", [](GridList& self) { return self.shape().VisibleCount; })
        .Property("totalLine", [](GridList& self) { return self.shape().totalLine(); })
        .Property("MaxPerLine", [](GridList& self) { return self.shape().MaxPerLine; })
        .Method("ResetView()", &GridList::ResetView)
        .Doc("After the panel or the cells changed size.")
        .Method("RefreshGrid(delta)", &GridList::RefreshGrid)
        .Doc("After `UserTotalNum` changed by `delta`.")
        .Method("ResetItems()", &GridList::ResetItems)
        .Doc("Has every item filled again.")
        .Method("CheckUpdateGrid()", &GridList::CheckUpdateGrid)
        .Method("ResetAndUpdateGrid()", &GridList::CheckUpdateGrid)
        .Doc("Either brings the items to where the panel now is.")
        .Method("ShoveRelative(momentum)", &GridList::ShoveRelative)
        .Doc("In units a second.");

const auto kVerticalGrid =
    Describe<VerticalLoopGridControl, GridList>("VerticalLoopGridControl",
                                                "A recycling grid of rows.")
        .Method("ShowItemCenter(itemIndex, panelOffset)", &VerticalLoopGridControl::ShowItemCenter)
        .Doc("Centres row `itemIndex / MaxPerLine`, as far as the ends allow.")
        .Method("CalculateIndexPosY(itemIndex, panelOffset)",
                &VerticalLoopGridControl::CalculateIndexPosY)
        .Doc(
            "The panel's local y that `ShowItemCenter` gives it: counted from the list's start, "
            "or on a list of 2^22 units or more, from where its view's origin is then.");

const auto kHorizontalGrid =
    Describe<HorizontalLoopGridControl, GridList>("HorizontalLoopGridControl",
                                                  "A recycling grid of columns.")
        .Method("ShowItemCenter(itemIndex)", &HorizontalLoopGridControl::ShowItemCenter)
        .Doc("The view then ends with column `itemIndex / MaxPerLine`, counted from 1.");

const auto kTable =
    Describe<TableList, LoopList>("VerticalLoopTableControl",
                                  "A recycling list whose items differ in height.")
        .Stored("Table", &TableList::Table)
        .Stored("ItemMinLength", &TableList::ItemMinLength)
        .Doc("The height of the lowest item.")
        .Method("RefreshLayout()", [](TableList& self) { self.RefreshLayout(); })
        .Method("RefreshLayout(slot)",
                [](TableList& self, int slot) { self.RefreshLayout(ToInt(slot - 1.0)); })
        .Doc("After the content of any item changed, or that of one slot, counted from 1.")
        .Method("CheckUpdateTable(move)", &TableList::CheckUpdateTable);

}  // namespace
}  // namespace skiff
