/*
 * Runs one layout pass whenever the layout event fires, which the constructor subscribes to. Rects
 * sit in a list whose slots are nulled on removal and closed up early in the next pass, so loops
 * by index stay valid while callbacks add or remove rects. The refresh step settles the list of
 * drawn widgets, which the panel update and the render callbacks then read, so it has to come
 * before both.
 */
#include "toolkit/layout/ui_layout_pass.h"

#include <algorithm>

#include "engine/engine.h"
#include "toolkit/panels/ui_batcher.h"
#include "toolkit/panels/ui_panel.h"
#include "toolkit/widgets/ui_widget.h"

namespace skiff {

UILayoutPass::UILayoutPass() : layout_(Events().layout.Subscribe([this] { Run(); })) {}

void UILayoutPass::Add(UIRect& rect) {
  rect.place_ = int(rects_.size());
  rects_.push_back(&rect);
}

void UILayoutPass::Remove(UIRect& rect) {
  if (rect.place_ < 0) return;
  // Leaving -1 behind turns a second removal into a no-op through the check above.
  rects_[size_t(std::exchange(rect.place_, -1))] = nullptr;
  has_gaps_ = true;
}

void UILayoutPass::Run() {
  arrange();
  CloseGaps();

  // Rects that appear during a step wait for the next one, so that no callback can prolong it.
  ++anchor_round_;
  for (size_t i = 0, count = rects_.size(); i < count; ++i) {
    if (rects_[i]) rects_[i]->FollowAnchors();
  }

  RefreshRects();
  UpdatePanels();
  CallRenderCallbacks();
}

void UILayoutPass::RefreshRects() {
  constexpr int kMostRounds = 5;
  int round = 0;
  // Clearing `drawn_` in each round keeps a repeated one from listing widgets twice. The body runs
  // five times at most, even if a repeat is still wanted.
  do {
    repeat_ = false;
    drawn_.clear();
    for (size_t i = 0, count = rects_.size(); i < count; ++i) {
      if (rects_[i]) rects_[i]->Refresh();
    }
  } while (repeat_ && ++round < kMostRounds);
}

void UILayoutPass::CloseGaps() {
  if (!std::exchange(has_gaps_, false)) return;
  std::erase(rects_, nullptr);
  for (size_t i = 0; i < rects_.size(); ++i) rects_[i]->place_ = int(i);
}

void UILayoutPass::UpdatePanels() {
  std::sort(panels_.begin(), panels_.end(), [](const UIPanel* a, const UIPanel* b) {
    return std::pair(a->depth(), a->instance_id()) < std::pair(b->depth(), b->instance_id());
  });

  bool any_stale = false;
  // `|=` does not short-circuit, so `CheckStale` runs for each panel even after one was stale.
  for (UIPanel* panel : panels_) any_stale |= panel->batcher().CheckStale();
  if (any_stale) {
    for (UIWidget* widget : drawn_) UIBatcher::Offer(*widget);
  }

  int next = UIPanel::kFirstRenderQueue;
  for (UIPanel* panel : panels_) {
    if (panel->renderQueue == UIPanel::RenderQueue::Automatic) panel->startingRenderQueue = next;
    int end = panel->batcher().Update();
    // A panel with its own queue cannot pull `next` back: at 40, an end of 12 leaves 40.
    next = std::max(next, ToInt(double(end) + std::max(panel->uiEffectDrawCallCount, 0)));
  }
}

void UILayoutPass::CallRenderCallbacks() {
  for (UIWidget* widget : drawn_) {
    if (!widget->onRender) continue;
    if (Material* material = UIBatcher::MaterialOf(*widget)) {
      Guarded([callback = widget->onRender, material] { callback(*material); });
    }
  }
}

}  // namespace skiff
