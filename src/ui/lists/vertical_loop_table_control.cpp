#include "ui/lists/vertical_loop_table_control.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "toolkit/ui_space.h"
#include "toolkit/ui_tools.h"

namespace skiff {

bool VerticalLoopTableControl::Init() {
  if (ItemMinLength == 0) {
    Log::Error("ItemMinLength == 0。");
    return false;
  }
  if (!CheckParts()) return false;
  FollowScrollView();
  ScrollViewPanel->UpdateDueAnchors();
  PanelOriginalPos = ScrollView->transform().local_position();
  return SetSlotCount(std::ceil(ScrollViewPanel->height() / (ItemMinLength + gap())) + 2);
}

void VerticalLoopTableControl::OnSlotsMade() {
  boxes_.resize(Items().size());
  due_.reset = true;
  CatchUp();
}

void VerticalLoopTableControl::ResetCount(int total) {
  UserTotalNum = std::max(total, 0);
  if (!HasInit()) {
    if (!ItemGameObject || !Init()) return;
    MakeSlotsSoon();
  }
  ResetScrollViewPosition();
  known_span_ = 0;
  ScrollView->restrictWithinPanel = UserTotalNum <= InitTotalCount();
  due_ = {.reset = true};
  CatchUp();
}

void VerticalLoopTableControl::ChangeCount(int total) {
  if (total < UserTotalNum || UserTotalNum <= 0 || !HasInit()) return ResetCount(total);
  UserTotalNum = total;
  due_.refill = due_.follow_up = true;
  CatchUp();
}

void VerticalLoopTableControl::RefreshLayout(int slot) {
  if (size_t(slot) >= boxes_.size()) throw std::out_of_range("the table has no such slot");
  // While the script fills an item, that one has no place yet for others to follow.
  if (catching_up() || !object().active()) return RefreshLayout();
  if (!IsShown(slot)) return;
  float before = GetItemHeight(slot);
  UpdateItemHeight(slot);
  if (std::abs(GetItemHeight(slot) - before) < 0.1f) return;
  StackDownFrom(slot);
  // An item that shrank may have left room at the bottom.
  CheckUpdateTable(kUp);
}

void VerticalLoopTableControl::RefreshLayout() {
  due_.measure = true;
  if (catching_up()) return;
  due_.follow_up = due_.follow_down = true;
  CatchUp();
}

void VerticalLoopTableControl::CheckUpdateTable(Vector3 move) {
  if (!HasInit() || InitTotalCount() >= UserTotalNum) return;
  ScrollView->restrictWithinPanel = true;
  due_.follow_up |= move.y > 0;
  due_.follow_down |= move.y < 0;
  CatchUp();
}

bool VerticalLoopTableControl::DoDueWork() {
  // A hidden label does not grow with its text, so nothing can be measured until the table shows.
  if (!object().active()) return false;
  Due due = std::exchange(due_, {});
  if (due.reset) {
    ResetItems();
  } else if (due.refill) {
    RefillItems();
  }
  if (due.measure) MeasureItems();
  if (due.follow_up) FollowView(true);
  if (due.follow_down) FollowView(false);
  if (due.follow_up || due.follow_down) FollowOrigin();
  return due != Due{};
}

void VerticalLoopTableControl::ResetItems() {
  top_slot_ = 0;
  for (int slot = 0; slot < InitTotalCount(); ++slot) UpdateItem(slot, slot);
  if (!alive()) return;
  PlaceTopEdge(0, -gap());
  StackDownFrom(0);
}

void VerticalLoopTableControl::RefillItems() {
  for (int slot = 0; slot < InitTotalCount(); ++slot) UpdateItem(slot, IndexOf(slot));
  if (!alive()) return;
  if (top_slot_ != 0) StackTopItem();
  StackDownFrom(top_slot_);
}

void VerticalLoopTableControl::MeasureItems() {
  if (!alive()) return;
  for (int slot = 0; slot < InitTotalCount(); ++slot) UpdateItemHeight(slot);
  if (IsShown(Next(top_slot_))) StackTopItem();
  StackDownFrom(top_slot_);
}

// `up` is the way that the items have moved.
void VerticalLoopTableControl::FollowView(bool up) {
  // Items without height would never fill the view, however many there are: after this many in a
  // row, the rest waits for the next move. Others go as far as the view has gone.
  constexpr int kMostThin = 10'000;
  if (!alive() || InitTotalCount() >= UserTotalNum) return;

  for (int thin = 0; alive() && !due_.reset && thin < kMostThin;) {
    Rect view = ScrollViewPanel->RectIn(&Table->transform());
    const Box& top = BoxOf(top_slot_);
    const Box& bottom = BoxOf(bottom_slot());
    bool at_end = up ? IndexOf(bottom_slot()) >= UserTotalNum - 1 : IndexOf(top_slot_) <= 0;
    if (at_end || (up ? bottom.top() <= MinOf(view).y : top.bottom() >= MaxOf(view).y)) {
      // A view that is on its way back from past an end is still past it.
      bool past_end = top.top() < MaxOf(view).y || bottom.bottom() > MinOf(view).y;
      ScrollView->restrictWithinPanel = at_end || past_end;
      return;
    }
    up ? MoveItemToEnd() : MoveItemToStart();
    if (!alive()) return;
    thin = GetItemHeight(up ? bottom_slot() : top_slot_) + gap() < 1 ? thin + 1 : 0;
  }
}

// The items and the view go back together by as much as the origin moves on. The origin follows
// the top item, which is never far from the view while there is anything in view.
void VerticalLoopTableControl::FollowOrigin() {
  if (!alive() || !ScrollView) return;
  double origin = ScrollView->origin().y;
  double place = origin - BoxOf(top_slot_).top();
  double by = OriginFor(KnownSpan(), origin, place, 1) - origin;
  if (by == 0) return;
  ScrollView->ShiftOrigin({0, by});
  for (int slot = 0; slot < int(boxes_.size()); ++slot) {
    BoxOf(slot).y += by;
    PlaceItem(slot);
  }
}

// Down to the bottom item as measured, and at least the least height for each item below it.
double VerticalLoopTableControl::KnownSpan() {
  int bottom = bottom_slot();
  if (!IsShown(bottom)) return known_span_;
  double below = double(UserTotalNum - 1 - IndexOf(bottom)) * std::max(ItemMinLength + gap(), 0.0f);
  double measured = ScrollView->origin().y - BoxOf(bottom).bottom();
  return known_span_ = std::max(known_span_, measured + below);
}

void VerticalLoopTableControl::MoveItemToEnd() {
  int64_t index = IndexOf(bottom_slot()) + 1;
  int slot = std::exchange(top_slot_, Next(top_slot_));
  UpdateItem(slot, index);
  if (alive()) StackDownFrom(slot);
}

void VerticalLoopTableControl::MoveItemToStart() {
  int64_t index = IndexOf(top_slot_) - 1;
  top_slot_ = bottom_slot();
  UpdateItem(top_slot_, index);
  if (!alive()) return;
  StackTopItem();
  TrackFirstItem();
}

void VerticalLoopTableControl::UpdateItem(int slot, int64_t index) {
  Bind(slot, index);
  Fill(slot);
  UpdateItemHeight(slot);
}

void VerticalLoopTableControl::UpdateItemHeight(int slot) {
  SceneObject* item = ItemAt(slot);
  if (!item || !IsShown(slot)) return;
  UITools::SettleLayout(*item);
  const Transform& own = item->transform();
  Rect bounds = UITools::CalculateRelativeWidgetBounds(own, own).value_or(Rect{});
  BoxOf(slot).extent = std::ceil(bounds.height / 2);
  BoxOf(slot).center = bounds.y + bounds.height / 2;
}

void VerticalLoopTableControl::PlaceTopEdge(int slot, double y) {
  Box& box = BoxOf(slot);
  box.y = y - box.center - box.extent;
  PlaceItem(slot);
}

void VerticalLoopTableControl::PlaceItem(int slot) {
  if (SceneObject* item = ItemAt(slot))
    item->transform().SetLocalPosition({0, float(BoxOf(slot).y), 0});
}

void VerticalLoopTableControl::StackTopItem() {
  PlaceTopEdge(top_slot_, BoxOf(Next(top_slot_)).top() + gap() + GetItemHeight(top_slot_));
}

// The top slot has nothing above it to follow, and stays.
void VerticalLoopTableControl::StackDownFrom(int slot) {
  if (slot == top_slot_) {
    TrackFirstItem();
    slot = Next(slot);
  }
  for (; slot != top_slot_ && IsShown(slot); slot = Next(slot)) {
    PlaceTopEdge(slot, BoxOf(Previous(slot)).bottom() - gap());
  }
}

// Items that are stacked upwards end elsewhere once their heights have changed, and the view must
// spring back to there.
void VerticalLoopTableControl::TrackFirstItem() {
  if (IndexOf(top_slot_) != 0) return;
  // Counted from where the items were before the view's origin moved.
  double rise = BoxOf(top_slot_).top() + gap() - ScrollView->origin().y;
  ScrollView->OriginalLocalPos.y -= float(rise - std::exchange(first_item_rise_, rise));
}

}  // namespace skiff
