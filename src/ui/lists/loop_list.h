// What the recycling grids and the recycling table have in common: a list of any length, shown by
// a few copies of one template. Each copy is a slot, which is bound to one data index after another
// as the view scrolls, and which a script then fills.
//
// That script may do anything to the list. So a change only notes what is due, and `CatchUp` works
// it off, one pass after the other and never one inside another.
#pragma once

#include <cstdint>

#include "ui/lists/loop_scroll_view.h"

namespace skiff {

class UIArranger;

class LoopList : public Component {
 public:
  // (item, data index + 1, slot + 1)
  using ItemCallback = std::function<void(SceneObject&, int, int)>;

  static constexpr int kMaxSlots = 2000;
  // A list whose content spans less than this keeps its view's origin where it began, so that
  // every place that a script reads or sets counts from its start. Integral places are exact there.
  static constexpr double kLongList = 1 << 22;
  // Within twice this distance of the view's origin, floats keep a hundredth of a unit. A long list
  // whose view goes further moves the origin (see `LoopScrollView`).
  static constexpr double kFarFromOrigin = 1 << 15;

  // The one rule for where the view's origin belongs, given as a distance along a list that spans
  // `span` units, from its start: it stays at `origin` while `place` (where the view is, as far as
  // the list reaches) lies up to twice `kFarFromOrigin` beyond it, and else goes `kFarFromOrigin`
  // behind `place`, down to a whole step, but not before the start.
  static double OriginFor(double span, double origin, double place, double step);

  // A negative count only sets the callback.
  void InitScroll(int total, ItemCallback on_item);
  // The first goes back to the start; the second stays where it is, if it can.
  virtual void ResetCount(int total) = 0;
  virtual void ChangeCount(int total) = 0;

  // By slot.
  const std::vector<Ref<SceneObject>>& Items() const { return items_; }
  const std::vector<int64_t>& ItemsObjPos() const { return indices_; }
  // How many slots it needs, and whether they have been made.
  int InitTotalCount() const { return slot_count_; }
  bool HasInit() const { return has_init_; }

  Ref<SceneObject> ItemGameObject;
  Ref<LoopScrollView> ScrollView;
  Ref<UIPanel> ScrollViewPanel;

  Vector3 PanelOriginalPos{0};
  int UserTotalNum = 0;
  ItemCallback UpdateItemLua;
  // Called once, when the slots have been made.
  std::function<void()> InitCallBack;

 protected:
  // The parent of the items.
  virtual UIArranger* container() const = 0;
  virtual void OnScrolled(Vector3 move) = 0;
  // There are slots that have never been bound.
  virtual void OnSlotsMade() = 0;
  // One pass over what is due; false when nothing was.
  virtual bool DoDueWork() = 0;

  // Has the scroll view report to this list, unless it does already.
  void FollowScrollView();
  // Log what is wrong and give false.
  bool CheckParts() const;
  bool SetSlotCount(double count);
  // At the next physics step for which the list is active.
  void MakeSlotsSoon();
  void CatchUp();
  bool catching_up() const { return catching_up_; }

  // Null for a slot that has not been made, and once the item or the list is destroyed.
  SceneObject* ItemAt(int slot) const;
  // Shows the slot when the list has that index, else hides it.
  void Bind(int slot, int64_t index);
  bool IsShown(int slot) const;
  // Has the script fill the slot, when it is shown.
  void Fill(int slot);

  // Stops the view and puts it there, without counting that as a move.
  void PlacePanel(glm::dvec2 origin, Vector3 position, Vector2 clip_offset);
  void ResetScrollViewPosition() { PlacePanel({0, 0}, PanelOriginalPos, Vector2(0)); }
  // How far the view has scrolled from where it began, along each axis.
  glm::dvec2 Scrolled() const;

  // An override calls it.
  void OnEnable() override;

 private:
  void OnDestroy() override;

  void CatchUpSoon();
  Routine CatchUpAfterPhysicsStep();
  void MakeSlots();

  std::vector<Ref<SceneObject>> items_;
  std::vector<int64_t> indices_;
  int slot_count_ = 0;
  bool has_init_ = false;

  Ref<LoopScrollView> followed_;
  RoutineId waiting_;
  bool slots_due_ = false;
  bool catching_up_ = false;
};

}  // namespace skiff
