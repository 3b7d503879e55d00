// Turns a panel's widgets into draw calls. A widget that changes is rewritten in place; the batches
// are made anew only when a widget comes, goes, or changes its depth or material.
#pragma once

#include <vector>

#include "toolkit/panels/ui_draw_call.h"

namespace skiff {

class UIWidget;

class UIBatcher {
 public:
  explicit UIBatcher(UIPanel& panel) : panel_(panel) {}

  // Has the batches made anew in this layout pass, or the next.
  void Invalidate() { stale_ = true; }
  // The geometry, the place or the shade of one of its widgets changed.
  void Redraw(const UIWidget& widget);

  // The end of a layout pass: when any batcher is stale, every drawn widget is offered to its
  // panel's; then each is updated, which gives the first render queue after its own.
  bool CheckStale();
  static void Offer(UIWidget& widget);
  int Update();

  // Its draw calls stop drawing; they are destroyed.
  void Hide();
  void Release();

  // That of the first draw call that holds the widget; null when none does.
  static Material* MaterialOf(const UIWidget& widget);

  int draw_call_count() const { return int(batches_.size()); }
  // Grows whenever any of its widgets changes.
  uint64_t version() const { return version_; }

 private:
  // One geometry buffer of one widget, as a run of vertices of a batch.
  struct Piece {
    size_t batch;
    size_t first;
    size_t count;
  };
  struct Queued {
    UIWidget* widget;
    size_t part;
    UIBatchKey key;
    int group;  // the age of the oldest widget of that depth, part and key
  };

  bool Fits(const UIWidget& widget);
  void Resize(size_t piece, size_t count);
  void Write(const UIWidget& widget, size_t part);
  void SortQueue();
  void Rebuild();
  void StartBatch(const UIBatchKey& key);
  UIClip Clip() const;

  UIPanel& panel_;
  std::vector<Queued> queue_;
  std::vector<Piece> pieces_;
  std::vector<UIBatchKey> batches_;
  std::vector<Ref<UIDrawCall>> calls_;  // one for each batch, then spare ones
  bool stale_ = true;
  int resizes_ = 0;  // in this pass
  uint64_t version_ = 0;
};

}  // namespace skiff
