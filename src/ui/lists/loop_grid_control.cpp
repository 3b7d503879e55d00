/*
 * Keeps a small set of slots bound to the lines in view. Set-up works out the shape, the slots are
 * made a physics step later, and they are then parked, bound and placed. From there a scroll leads
 * to `CheckUpdateGrid`, which lets the origin follow, sends lines that have left to the other end
 * and has `CatchUp` fill them. Binding only marks a slot in `unfilled_`; the script runs in
 * `DoDueWork`. Item places derive from the bound index and `origin_line_`, so a change to either
 * must place the items again.
 */
#include "ui/lists/loop_grid_control.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "toolkit/widgets/ui_widget.h"

namespace skiff {

// Works on a local `shape` and stores it only once the checks have passed, so a failed call leaves
// `shape_` as it was.
bool LoopGridControl::Init() {
  if (!CheckParts() || !CheckDirections()) return false;
  FollowScrollView();
  ScrollViewPanel->UpdateDueAnchors();

  bool vertical = ScrollView->movement == UIScrollView::Movement::Vertical;
  int along = vertical ? 1 : 0;
  int across = 1 - along;
  Vector2 view(ScrollViewPanel->width(), ScrollViewPanel->height());
  Vector2 cell(Grid->cellWidth, Grid->cellHeight);
  Shape shape{vertical, ToInt(cell[along]), VisibleLine, Grid->maxPerLine};
  // The size across matters only with several cells in a line, where it is a divisor below.
  // Written as `!(x > 0)`, the test also refuses a NaN.
  if (shape.ItemLength < 1 || shape.MaxPerLine < 1 ||
      (shape.MaxPerLine > 1 && !(cell[across] > 0))) {
    Log::Error(fmt::format("The grid of \"{}\" needs a cell size and a maxPerLine.", name()));
    return false;
  }

  if (VisibleLine <= 0) {
    shape.VisibleCount = ToInt(std::ceil(view[along] / float(shape.ItemLength)));
  }
  // A setting above 1 is a minimum: 3 per line in a view 400 wide with cells of 100 becomes 4. A
  // setting of 1 stays a single file.
  if (shape.MaxPerLine > 1) {
    shape.MaxPerLine = std::max(shape.MaxPerLine, ToInt(view[across] / cell[across]));
  }
  // The `1.0` makes this a product of doubles, so that a huge count reaches the range check
  // instead of overflowing an int.
  if (!SetSlotCount((shape.VisibleCount + 1.0) * shape.MaxPerLine)) return false;

  shape_ = shape;
  Grid->maxPerLine = shape.MaxPerLine;
  // `ResetView` comes here again when the view may have scrolled, so the starting places are taken
  // only before the slots exist.
  if (!HasInit()) {
    PanelOriginalPos = ScrollView->transform().local_position();
    GridOriginalPos = Grid->transform().local_position();
  }
  // Comes after `shape_` is stored, which it reads, and after `GridOriginalPos` is taken, which it
  // replaces.
  if (vertical && shape.MaxPerLine > 1) CenterColumns();
  return true;
}

bool LoopGridControl::CheckDirections() const {
  bool fills_rows = Grid->arrangement == UIGrid::Arrangement::Horizontal;
  const char* fault = nullptr;
  switch (ScrollView->movement) {
    case UIScrollView::Movement::Vertical:
      if (!fills_rows) fault = "LoopGridControl Vertical UnSupported Grid Vertical...........";
      break;
    case UIScrollView::Movement::Horizontal:
      if (fills_rows) fault = " LoopGridControl Horizontal UnSupported Grid Horizontal....";
      break;
    default:
      fault = "..........LoopGridControl UnSupported.....ScrollView.movement......Unrestricted";
  }
  if (fault) Log::Error(fault);
  return !fault;
}

// The grid's widget stands for the first column.
void LoopGridControl::CenterColumns() {
  auto* widget = Grid->object().GetComponent<UIWidget>();
  if (!widget || !widget->anchor(UIEdge::Left)) return;
  widget->UpdateDueAnchors();
  // With a panel of 500, 4 columns of 100 and a widget of 100, this is 500 - 300 - 100 = 100, half
  // of which goes to the left.
  float spare = ScrollViewPanel->width() - Grid->cellWidth * float(shape_.MaxPerLine - 1) -
                float(widget->width());
  if (spare <= 0) return;

  // Taking off the present offset makes a repeated call harmless: an offset of 10 that should be
  // 50 shifts by 40, and the next time by 0. Both edges shift alike, which keeps the width.
  float shift = std::floor(spare / 2) - widget->anchor(UIEdge::Left)->offset;
  for (UIEdge edge : {UIEdge::Left, UIEdge::Right}) {
    if (const auto& anchor = widget->anchor(edge)) {
      widget->SetAnchorOffset(edge, anchor->offset + shift);
    }
  }
  widget->UpdateAnchors();
  GridOriginalPos = Grid->transform().local_position();
}

void LoopGridControl::ResetView() {
  if (!HasInit() || !Init()) return;
  LayOutSlots();
  // The slots that exist are laid out now; `OnSlotsMade` lays out the whole set again once the
  // missing ones have been added.
  if (int(Items().size()) < InitTotalCount()) MakeSlotsSoon();
}

void LoopGridControl::LayOutSlots() {
  // Sized by the slots made, not by those needed: after the view shrank there are more, and
  // `ResetItems` must reach the surplus ones to hide them.
  unfilled_.resize(Items().size());
  ParkItems();
  UpdateMaxFirstIndex();
  if (CurrentFirstIndex > MaxFirstIndex) MoveBackIntoRange();
  ResetItems();
  CheckUpdateGrid();
}

// Gives each slot its place within a line, which binding never changes.
void LoopGridControl::ParkItems() {
  constexpr float kFarAway = 5000;
  for (int slot = 0; slot < InitTotalCount(); ++slot) {
    SceneObject* item = ItemAt(slot);
    if (!item) continue;
    // Slot 7 with 3 in a line gets place 1. It can keep that, because the index of a slot changes
    // by whole lines only.
    float place = float(slot % shape_.MaxPerLine);
    item->transform().SetLocalPosition(shape_.IsVertical
                                           ? Vector3(Grid->cellWidth * place, kFarAway, 0)
                                           : Vector3(kFarAway, -Grid->cellHeight * place, 0));
  }
}

void LoopGridControl::ResetCount(int total) {
  ResetGrid();
  UserTotalNum = std::max(total, 0);
  // At once, for a script that goes on to show an item.
  UpdateMaxFirstIndex();
  // Stays set if the wait is ended by deactivation, so that `OnEnable` can start it again.
  count_due_ = true;
  if (!active()) return ApplyCount();
  // Several calls within one step share one wait, and the last count wins.
  if (!counting_.running()) counting_ = StartRoutine(ApplyCountAfterPhysicsStep());
}

void LoopGridControl::ResetGrid() {
  CurrentFirstIndex = 0;
  ResetScrollViewPosition();
  // Goes with the zero origin that the view has just been given; items placed from another line
  // would be off by the difference.
  SetOriginLine(0);
  if (HasInit() && Grid) Grid->transform().SetLocalPosition(GridOriginalPos);
}

Routine LoopGridControl::ApplyCountAfterPhysicsStep() {
  co_await NextPhysicsStep();
  // Cleared before the work, so that a script which resets the count while it fills an item can
  // start a new wait.
  counting_ = {};
  ApplyCount();
}

void LoopGridControl::ApplyCount() {
  count_due_ = false;
  // The first count is what sets the list up. If that fails there are no slots, and the calls
  // below do nothing to items.
  if (!HasInit() && ItemGameObject && Init()) MakeSlotsSoon();
  UpdateMaxFirstIndex();
  ResetItems();
}

void LoopGridControl::OnEnable() {
  LoopList::OnEnable();
  if (count_due_ && !counting_.running()) counting_ = StartRoutine(ApplyCountAfterPhysicsStep());
}

// Full lines only: the spare line of slots shows a last, partial one.
void LoopGridControl::UpdateMaxFirstIndex() {
  int lines = UserTotalNum / shape_.MaxPerLine;
  MaxFirstIndex = lines > shape_.VisibleCount ? lines - shape_.VisibleCount : MinFirstIndex;
}

void LoopGridControl::ChangeCount(int total) {
  total = std::max(total, 0);
  int delta = ToInt(double(total) - UserTotalNum);
  UserTotalNum = total;
  RefreshGrid(delta);
}

void LoopGridControl::RefreshGrid(int delta) {
  UpdateMaxFirstIndex();
  if (!HasInit()) return;
  if (delta < 0) {
    MoveBackIntoRange();
    // A list that is no longer long counts from its start again.
    FollowOrigin(CurrentFirstIndex);
  }
  ResetItems();
  // The view may have been pulled past the old end.
  if (delta > 0) CheckUpdateGrid();
}

void LoopGridControl::MoveBackIntoRange() {
  int last = std::max(UserTotalNum / shape_.MaxPerLine, shape_.VisibleCount) - shape_.VisibleCount;
  // When everything fits, the view goes back to the start even if the first line is 0 already, as
  // it may be scrolled by part of a line.
  bool all_in_view = UserTotalNum < shape_.VisibleCount * shape_.MaxPerLine;
  if (CurrentFirstIndex <= last && !all_in_view) return;
  CurrentFirstIndex = last;
  SetScrollViewPosition(last);
}

void LoopGridControl::ResetItems() {
  int64_t first = int64_t(CurrentFirstIndex) * shape_.MaxPerLine;
  // Surplus slots are bound too, which hides them, since `IsShown` refuses a slot beyond the count
  // needed.
  for (int slot = 0; slot < int(unfilled_.size()); ++slot) UpdateItem(slot, first + slot);
  CatchUp();
}

void LoopGridControl::CheckUpdateGrid() {
  if (!HasInit() || !ScrollView) return;
  int first = FirstAt(GetCurrentIndex());
  // The view's bounds are only those of the slots, so they hold only at the ends.
  ScrollView->restrictWithinPanel = first <= MinFirstIndex || first >= MaxFirstIndex;
  // Comes before the early return, and before lines are rebound, so that these are placed from the
  // new origin.
  FollowOrigin(first);
  if (first == CurrentFirstIndex) return;
  MoveLines(first);
  CatchUp();
}

int LoopGridControl::FirstAt(int current) const {
  // Unlike `std::clamp`, this stays defined when `MinFirstIndex` is above `MaxFirstIndex`.
  return current < MinFirstIndex ? MinFirstIndex : std::min(current, MaxFirstIndex);
}

int64_t LoopGridControl::OriginLineFor(int64_t first) const {
  double length = shape_.ItemLength;
  // The length is 0 until set-up has succeeded.
  if (!(length > 0)) return 0;
  double span = std::ceil(double(UserTotalNum) / shape_.MaxPerLine) * length;
  return int64_t(OriginFor(span, double(origin_line_) * length, double(first) * length, length) /
                 length);
}

void LoopGridControl::FollowOrigin(int first) {
  int64_t line = OriginLineFor(first);
  ScrollView->ShiftOrigin(OriginOf(line) - ScrollView->origin());
  SetOriginLine(line);
}

glm::dvec2 LoopGridControl::MoveOriginTo(int64_t line) {
  // Moves only the items. The caller must place the view with the origin returned, or the two no
  // longer match.
  SetOriginLine(line);
  return OriginOf(line);
}

// The items keep their place in the view.
void LoopGridControl::SetOriginLine(int64_t line) {
  if (std::exchange(origin_line_, line) == line) return;
  for (int slot = 0; slot < int(unfilled_.size()); ++slot) {
    SceneObject* item = ItemAt(slot);
    if (item && IsShown(slot)) {
      UpdateItemPosition(item->transform(), ItemsObjPos()[size_t(slot)] / shape_.MaxPerLine);
    }
  }
}

// After a short move, the lines that left go round to the other end. After a long one, all have.
void LoopGridControl::MoveLines(int first) {
  int64_t moved = int64_t(first) - std::exchange(CurrentFirstIndex, first);
  int64_t lines = std::max<int64_t>(std::abs(moved), shape_.totalLine());
  int64_t shift = (moved < 0 ? -lines : lines) * shape_.MaxPerLine;
  int64_t begin = int64_t(first) * shape_.MaxPerLine;
  for (int slot = 0; slot < std::min(InitTotalCount(), int(unfilled_.size())); ++slot) {
    int64_t index = ItemsObjPos()[size_t(slot)];
    bool has_left = moved < 0 ? index >= begin + InitTotalCount() : index < begin;
    if (has_left) UpdateItem(slot, index + shift);
  }
}

void LoopGridControl::UpdateItem(int slot, int64_t index) {
  Bind(slot, index);
  SceneObject* item = ItemAt(slot);
  // A hidden slot is neither placed nor marked; it gets both when it is next bound to an index
  // that the list has.
  if (!item || !IsShown(slot)) return;
  UpdateItemPosition(item->transform(), index / shape_.MaxPerLine);
  unfilled_[size_t(slot)] = true;
}

bool LoopGridControl::DoDueWork() {
  bool any = false;
  for (size_t slot = 0; slot < unfilled_.size(); ++slot) {
    if (!unfilled_[slot]) continue;
    // Cleared before the script runs, so that a slot which the script causes to be rebound is
    // marked again and filled in the next pass.
    unfilled_[slot] = false;
    any = true;
    Fill(int(slot));
  }
  return any;
}

}  // namespace skiff
