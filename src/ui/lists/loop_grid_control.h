// A recycling list of equal cells, in lines: rows when it scrolls vertically, else columns. It has
// slots for the lines in view and one more. Positions count from 0, so its scroll view belongs at
// the origin of its parent.
//
// Far down a long list, positions count from a line near the view instead, the list's origin,
// which moves with the view in long steps (see `LoopScrollView`). Lines then stay a cell apart
// exactly.
#pragma once

#include "toolkit/layout/ui_grid.h"
#include "ui/lists/loop_list.h"

namespace skiff {

class LoopGridControl : public LoopList {
 public:
  // What set-up works out from the panel and the grid.
  struct Shape {
    bool IsVertical = false;
    int ItemLength = 0;    // of a cell, along the way that it scrolls
    int VisibleCount = 0;  // lines in view
    int MaxPerLine = 1;

    int totalLine() const { return VisibleCount + 1; }
  };

  const Shape& shape() const { return shape_; }

  // While it is active, the slots are bound anew one physics step later.
  void ResetCount(int total) override;
  void ChangeCount(int total) override;
  // After the count changed by `delta`.
  void RefreshGrid(int delta);
  // Binds and fills every slot again.
  void ResetItems();
  // Rebinds the slots whose lines have left the view.
  void CheckUpdateGrid();
  // After the panel or the cells changed size.
  void ResetView();
  void ShoveRelative(Vector3 momentum) { ScrollView->currentMomentum = momentum; }

  Ref<UIGrid> Grid;
  // 0 or less to take it from the panel.
  int VisibleLine = 0;
  int MinFirstIndex = 0;

  Vector3 GridOriginalPos{0};
  // The first line that the slots cover, and the highest that it can be.
  int CurrentFirstIndex = 0;
  int MaxFirstIndex = 0;

 protected:
  virtual void SetScrollViewPosition(int line) = 0;
  // The line at the start of the view.
  virtual int GetCurrentIndex() const = 0;
  // Changes only the coordinate along which it scrolls.
  virtual void UpdateItemPosition(Transform& item, int64_t line) const = 0;

  // How far that line is from the list's origin, and from its start.
  float LengthFromOrigin(int64_t line) const { return LengthOf(line - origin_line_); }
  float LengthOf(int64_t lines) const { return float(double(lines) * shape_.ItemLength); }
  // The first line in view, for the line at the start of the view.
  int FirstAt(int current) const;
  // The line at which the origin belongs while that line is the first in view (see
  // `LoopList::OriginFor`).
  int64_t OriginLineFor(int64_t first) const;
  // For a view that is about to be placed: moves the origin to that line, and gives the view's
  // origin.
  glm::dvec2 MoveOriginTo(int64_t line);

 private:
  UIArranger* container() const override { return Grid; }
  void OnScrolled(Vector3) override { CheckUpdateGrid(); }
  void OnSlotsMade() override { LayOutSlots(); }
  bool DoDueWork() override;
  void OnWake() override { FollowScrollView(); }
  void OnEnable() override;

  bool Init();
  bool CheckDirections() const;
  void CenterColumns();
  void LayOutSlots();
  void ParkItems();

  void ResetGrid();
  Routine ApplyCountAfterPhysicsStep();
  void ApplyCount();
  void UpdateMaxFirstIndex();
  void MoveBackIntoRange();

  void MoveLines(int first);
  void UpdateItem(int slot, int64_t index);

  // Moves the view's origin with the items, so that nothing that shows changes.
  void FollowOrigin(int first);
  void SetOriginLine(int64_t line);
  // The way that the view moves as it scrolls on.
  glm::dvec2 onwards() const { return shape_.IsVertical ? glm::dvec2(0, 1) : glm::dvec2(-1, 0); }
  glm::dvec2 OriginOf(int64_t line) const { return onwards() * (double(line) * shape_.ItemLength); }

  Shape shape_;
  // The line at which the view's origin is: the view and the items are placed from there.
  int64_t origin_line_ = 0;
  std::vector<bool> unfilled_;  // by slot
  RoutineId counting_;
  bool count_due_ = false;
};

}  // namespace skiff
