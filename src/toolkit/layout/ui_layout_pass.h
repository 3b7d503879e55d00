// The toolkit's work in `Events().layout`. In this order: `arrange`, the anchors, the geometry of
// the widgets that changed, each panel's draw calls and their render queues, the render callbacks.
#pragma once

#include <vector>

#include "engine/base/signal.h"
#include "engine/base/slot.h"
#include "engine/scene/object.h"

namespace skiff {

class UIPanel;
class UIRect;
class UIWidget;

class UILayoutPass {
 public:
  static UILayoutPass& Instance() { return Slot<UILayoutPass>(); }

  UILayoutPass();

  // The active ones; after a pass, in the order of drawing.
  const std::vector<UIPanel*>& panels() const { return panels_; }

  // For components that place other objects: what they do here shows in the same frame, even in
  // the one in which they were made.
  Signal<> arrange;

  // For a widget whose turn spoils what others have filled, or makes a new one: has the widgets
  // gone through once more in this pass, a few times at most.
  void Repeat() { repeat_ = true; }

 private:
  friend class UIPanel;
  friend class UIRect;
  friend class UIWidget;

  void Add(UIRect& rect);
  void Remove(UIRect& rect);

  void Run();
  void CloseGaps();
  void RefreshRects();
  void UpdatePanels();
  void CallRenderCallbacks();

  // A rect that goes leaves a null, so that callbacks can come and go during a pass.
  std::vector<UIRect*> rects_;
  bool has_gaps_ = false;
  bool repeat_ = false;
  std::vector<UIPanel*> panels_;

  // Of this pass: every widget that a panel draws.
  std::vector<UIWidget*> drawn_;

  // A rect applies its anchors once in a round, however many others follow it.
  int64_t anchor_round_ = 0;
  int anchor_depth_ = 0;

  Subscription layout_;
};

}  // namespace skiff
