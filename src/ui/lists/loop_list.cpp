/*
 * Owns the slots and decides when work on them runs. A derived list checks its parts, sets the
 * slot count and calls `MakeSlotsSoon`; a physics step later the template is copied and
 * `OnSlotsMade` binds the copies. After that, `CatchUp` repeats the derived `DoDueWork`, which
 * hands slots to the script through `Fill`. `items_` and `indices_` grow together and share the
 * slot as their index.
 */
#include "ui/lists/loop_list.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "toolkit/layout/ui_arranger.h"
#include "toolkit/ui_tools.h"

namespace skiff {

void LoopList::InitScroll(int total, ItemCallback on_item) {
  UpdateItemLua = std::move(on_item);
  // Comes after the callback is set, since a reset may fill items at once.
  if (total >= 0) ResetCount(total);
}

void LoopList::FollowScrollView() {
  // A second `Init` of the same view would take its present place, perhaps scrolled, as the one to
  // spring back to.
  if (!ScrollView || ScrollView == followed_) return;
  followed_ = ScrollView;
  ScrollView->Init([self = Ref(this)](Vector3 move) {
    if (self) self->OnScrolled(move);
  });
}

bool LoopList::CheckParts() const {
  if (!ScrollView || !ScrollViewPanel || !container()) {
    Log::Error(fmt::format("The list \"{}\" lacks its scroll view, panel or layout.", name()));
    return false;
  }
  // Otherwise each copy of the item would contain a copy of the list.
  if (ItemGameObject && container()->transform().IsUnder(ItemGameObject->transform())) {
    Log::Error(fmt::format("The list \"{}\" lies inside its own item.", name()));
    return false;
  }
  return true;
}

bool LoopList::SetSlotCount(double count) {
  // In this form the test also refuses NaN and infinity, which must not reach the cast to int.
  if (!(count >= 1 && count <= kMaxSlots)) {
    Log::Error(fmt::format("The list \"{}\" needs {} slots; it can have 1 to {}.", name(), count,
                           kMaxSlots));
    return false;
  }
  slot_count_ = int(count);
  return true;
}

void LoopList::MakeSlotsSoon() {
  slots_due_ = true;
  CatchUpSoon();
}

void LoopList::CatchUpSoon() {
  // Without an active object nothing is started; `OnEnable` makes up for it.
  if (!waiting_.running() && object().active()) waiting_ = StartRoutine(CatchUpAfterPhysicsStep());
}

Routine LoopList::CatchUpAfterPhysicsStep() {
  co_await NextPhysicsStep();
  // Cleared first, so that `CatchUp` can ask for another wait when work is left over.
  waiting_ = {};
  if (std::exchange(slots_due_, false)) MakeSlots();
  CatchUp();
}

void LoopList::MakeSlots() {
  if (!ItemGameObject || !CheckParts()) return;
  // The layout places its children once. Let that be now, before they are ours.
  if (items_.empty()) container()->Reposition();
  // Only adds what is missing. When fewer slots are needed, the surplus stays and is hidden.
  while (int(items_.size()) < slot_count_) {
    items_.push_back(&UITools::AddChild(container()->object(), *ItemGameObject));
    indices_.push_back(int64_t(indices_.size()));
  }
  // Must be set before `OnSlotsMade`, as `CatchUp` does nothing without it.
  has_init_ = true;
  OnSlotsMade();
  if (auto callback = std::exchange(InitCallBack, nullptr)) callback();
}

// A script that asks for more work in every pass gets the rest of it later.
void LoopList::CatchUp() {
  constexpr int kMostPasses = 8;
  // A call from within a script finds the flag set and returns; what it noted as due is taken up
  // by the next pass of the outer loop.
  if (!has_init_ || std::exchange(catching_up_, true)) return;
  bool more = true;
  for (int pass = 0; more && alive() && pass < kMostPasses; ++pass) {
    more = false;
    Guarded([&] { more = DoDueWork(); });
  }
  catching_up_ = false;
  if (more && alive()) CatchUpSoon();
}

SceneObject* LoopList::ItemAt(int slot) const {
  // The cast turns a negative slot into a huge number, so that the one test refuses it too.
  return alive() && size_t(slot) < items_.size() ? items_[size_t(slot)].get() : nullptr;
}

void LoopList::Bind(int slot, int64_t index) {
  indices_.at(size_t(slot)) = index;
  if (SceneObject* item = ItemAt(slot)) item->SetActive(IsShown(slot));
}

bool LoopList::IsShown(int slot) const {
  if (slot >= slot_count_ || size_t(slot) >= indices_.size()) return false;
  return indices_[size_t(slot)] >= 0 && indices_[size_t(slot)] < UserTotalNum;
}

void LoopList::Fill(int slot) {
  SceneObject* item = ItemAt(slot);
  // Runs a copy, because the script may replace or clear `UpdateItemLua` while it is being called.
  ItemCallback fill = UpdateItemLua;
  if (!item || !fill || !IsShown(slot)) return;
  Guarded([&] { fill(*item, int(indices_[size_t(slot)]) + 1, slot + 1); });
}

double LoopList::OriginFor(double span, double origin, double place, double step) {
  if (span < kLongList) return 0;
  double ahead = place - origin;
  if (ahead >= 0 && ahead < 2 * kFarFromOrigin) return origin;
  // At a place of 100,000 with steps of 100 this gives 67,200. The view is then about 32,768
  // beyond the origin and can go roughly that far either way before the origin moves again.
  return std::max(std::floor((place - kFarFromOrigin) / step), 0.0) * step;
}

void LoopList::PlacePanel(glm::dvec2 origin, Vector3 position, Vector2 clip_offset) {
  if (!ScrollView || !ScrollViewPanel) return;
  ScrollView->Place(origin, position);
  ScrollViewPanel->SetClipOffset(clip_offset);
}

glm::dvec2 LoopList::Scrolled() const {
  glm::dvec2 at =
      glm::dvec2(Vector2(ScrollView->transform().local_position())) + ScrollView->origin();
  return at - glm::dvec2(Vector2(PanelOriginalPos));
}

// Deactivating its object ended whatever waited.
void LoopList::OnEnable() {
  // Passes that were still waiting are lost with the wait, so a list with slots checks for due
  // work again.
  if (slots_due_ || has_init_) CatchUpSoon();
}

void LoopList::OnDestroy() {
  UpdateItemLua = nullptr;
  InitCallBack = nullptr;
}

}  // namespace skiff
