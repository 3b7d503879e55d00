// A recycling list whose items differ in height, such as the lines of a chat. Its slots form a
// ring: when the one at an end comes into view, the one at the other end goes round, is filled and
// measured, and is stacked next to it. While its object is inactive, that work waits.
//
// Far down a long list, the items and the view go back to near the view's origin together, which
// moves on by as much (see `LoopScrollView`), so that they keep their fractions. Whether the list
// is long, it learns from the heights that it has measured, and `ItemMinLength` for the rest.
#pragma once

#include "toolkit/layout/ui_table.h"
#include "ui/lists/loop_list.h"

namespace skiff {

class VerticalLoopTableControl final : public LoopList {
 public:
  void ResetCount(int total) override;
  // A smaller count goes back to the top.
  void ChangeCount(int total) override;
  // After the content of one item changed, or of any.
  void RefreshLayout(int slot);
  void RefreshLayout();
  // Recycles the slots that a move in this direction calls for.
  void CheckUpdateTable(Vector3 move);

  float GetItemHeight(int slot) const { return 2 * boxes_.at(size_t(slot)).extent; }

  // The parent of the items; its vertical padding is the gap between them.
  Ref<UITable> Table;
  // The height of the lowest item, which decides how many slots there are.
  float ItemMinLength = 0;

 private:
  // Where an item's widgets are, in the space of the table. Items are stacked one from the other,
  // also far from the view's origin before it follows them, so they are placed in double precision.
  struct Box {
    double y = 0;      // of the item's origin
    float center = 0;  // from that origin
    float extent = 0;  // half the height

    double top() const { return y + center + extent; }
    double bottom() const { return y + center - extent; }
  };
  struct Due {
    bool reset = false, refill = false, measure = false, follow_up = false, follow_down = false;

    bool operator==(const Due&) const = default;
  };

  UIArranger* container() const override { return Table; }
  void OnScrolled(Vector3 move) override { CheckUpdateTable(move); }
  void OnSlotsMade() override;
  bool DoDueWork() override;
  void OnStart() override { FollowScrollView(); }

  bool Init();
  void ResetItems();
  void RefillItems();
  void MeasureItems();

  void FollowView(bool up);
  void FollowOrigin();
  double KnownSpan();
  void MoveItemToEnd();
  void MoveItemToStart();
  void UpdateItem(int slot, int64_t index);
  void UpdateItemHeight(int slot);

  void PlaceTopEdge(int slot, double y);
  // Puts the slot's item where its box is.
  void PlaceItem(int slot);
  void StackTopItem();
  void StackDownFrom(int slot);
  void TrackFirstItem();

  int Next(int slot) const { return (slot + 1) % InitTotalCount(); }
  int Previous(int slot) const { return (slot + InitTotalCount() - 1) % InitTotalCount(); }
  int bottom_slot() const { return Previous(top_slot_); }
  int64_t IndexOf(int slot) const { return ItemsObjPos()[size_t(slot)]; }
  Box& BoxOf(int slot) { return boxes_[size_t(slot)]; }
  float gap() const { return Table->padding.y; }

  std::vector<Box> boxes_;  // by slot
  int top_slot_ = 0;
  double first_item_rise_ = 0;  // how far the top of the list is above where it began
  double known_span_ = 0;       // how long the list has been seen to be, at least
  Due due_;
};

}  // namespace skiff
