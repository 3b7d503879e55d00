/*
 * Joins the geometry of a panel's widgets into draw calls, one for each run of parts with the same
 * material and texture. A piece records where a part lies in its batch's mesh, and each widget
 * keeps the indices of its pieces, so Redraw can patch a change in place. What cannot be patched
 * sets stale_. The widgets must then go through Offer before Update, which rebuilds from the queue
 * alone and shows the result. The lists batches_ and calls_ run in parallel, with spare calls at
 * the end.
 */
#include "toolkit/panels/ui_batcher.h"

#include <algorithm>
#include <tuple>

#include "toolkit/panels/ui_panel.h"
#include "toolkit/ui_space.h"
#include "toolkit/widgets/ui_widget.h"

namespace skiff {
namespace {

// Each resized piece moves the rest of its batch, so beyond a few it is quicker to start over.
constexpr int kMostResizes = 8;
// Corner and size: from -1e9 to 1e9 on both axes.
constexpr Rect kEverywhere{-1e9f, -1e9f, 2e9f, 2e9f};

UIBatchKey KeyOf(const UIGeometry& part) { return {part.material.handle(), part.texture.handle()}; }

// Makes the `old_count` items that end at `end` into `count` items.
template <class T>
void Splice(std::vector<T>& items, size_t end, size_t old_count, size_t count) {
  // Works at the tail of the range. With end 10, going from 4 items to 8 adds four at 10, and
  // going from 8 to 4 removes 6 to 9. The caller has to write the contents afterwards.
  auto at = items.begin() + ptrdiff_t(end);
  if (count > old_count) {
    items.insert(at, count - old_count, T());
  } else {
    items.erase(at - ptrdiff_t(old_count - count), at);
  }
}

// The indices of a list of quads depend on nothing but its length.
void FitIndices(MeshData& mesh) {
  // Only new quads are written, as the earlier ones stay right. Growing from 4 vertices to 8 adds
  // 4, 5, 6, 6, 7, 4.
  std::vector<uint32_t>& indices = mesh.sub_meshes[0];
  size_t quads = mesh.positions.size() / 4;
  size_t indexed = indices.size() / 6;
  indices.resize(quads * 6);
  for (size_t quad = indexed; quad < quads; ++quad) {
    uint32_t* index = &indices[quad * 6];
    for (uint32_t corner : {0u, 1u, 2u, 2u, 3u, 0u}) *index++ = uint32_t(quad * 4) + corner;
  }
}

}  // namespace

void UIBatcher::Redraw(const UIWidget& widget) {
  // Counts up even when the batches are already stale and nothing is written.
  ++version_;
  if (!stale_ && !Fits(widget)) stale_ = true;
  if (stale_) return;
  for (size_t part = 0; part < widget.pieces_.size(); ++part) {
    Resize(widget.pieces_[part], widget.parts_[part]->verts.size());
    Write(widget, part);
  }
}

// Tests whether the widget can be patched where it is: the same number of parts, each with its old
// key, in a draw call that is still intact. The count of resizes runs on over all widgets until
// Update, so the ninth one forces a rebuild.
bool UIBatcher::Fits(const UIWidget& widget) {
  if (widget.pieces_.size() != widget.filled_) return false;
  for (size_t part = 0; part < widget.filled_; ++part) {
    const UIGeometry& geometry = *widget.parts_[part];
    const Piece& piece = pieces_[widget.pieces_[part]];
    const UIDrawCall* call = calls_[piece.batch];
    if (!call || !call->intact() || batches_[piece.batch] != KeyOf(geometry)) return false;
    if (piece.count != geometry.verts.size() && ++resizes_ > kMostResizes) return false;
  }
  return true;
}

void UIBatcher::Resize(size_t index, size_t count) {
  Piece& piece = pieces_[index];
  if (piece.count == count) return;

  MeshData& mesh = calls_[piece.batch]->EditMesh();
  size_t end = piece.first + piece.count;
  Splice(mesh.positions, end, piece.count, count);
  Splice(mesh.uvs, end, piece.count, count);
  Splice(mesh.colors, end, piece.count, count);
  FitIndices(mesh);

  // Later pieces of the same batch move along: one at 12 goes to 8 when this one shrinks from 8 to
  // 4. Pieces of a batch lie next to each other, so the loop can stop at the next batch. It needs
  // the old count, which is why that is replaced last.
  for (size_t i = index + 1; i < pieces_.size() && pieces_[i].batch == piece.batch; ++i) {
    pieces_[i].first = pieces_[i].first + count - piece.count;
  }
  piece.count = count;
}

void UIBatcher::Write(const UIWidget& widget, size_t part) {
  const UIGeometry& geometry = *widget.parts_[part];
  const Piece& piece = pieces_[widget.pieces_[part]];
  MeshData& mesh = calls_[piece.batch]->EditMesh();

  Color shade = widget.drawn_shade_;
  // Premultiplied colours must fade in all channels: a white shade of alpha 0.5 becomes 0.5
  // throughout.
  if (geometry.premultiplied) shade = shade * Color{shade.a, shade.a, shade.a, 1};
  const Matrix4 to_panel = widget.to_panel_;
  for (size_t i = 0; i < piece.count; ++i) {
    mesh.positions[piece.first + i] = Vector3(to_panel * Vector4(geometry.verts[i], 1));
    mesh.uvs[piece.first + i] = geometry.uvs[i];
    mesh.colors[piece.first + i] = geometry.cols[i] * shade;
  }
}

bool UIBatcher::CheckStale() {
  // Only adds to stale_ and never clears it; spare calls are not looked at.
  for (size_t i = 0; i < batches_.size(); ++i) stale_ |= !calls_[i] || !calls_[i]->intact();
  return stale_;
}

// Queues the widget with the batcher of the panel that draws it, and only while that one is stale.
// The indices stored in pieces_ get their values in Rebuild.
void UIBatcher::Offer(UIWidget& widget) {
  UIPanel* panel = widget.drawn_by_;
  if (!panel || !panel->active() || !panel->batcher().stale_) return;
  widget.pieces_.resize(widget.filled_);
  for (size_t part = 0; part < widget.filled_; ++part) {
    panel->batcher().queue_.push_back({&widget, part, KeyOf(*widget.parts_[part])});
  }
}

int UIBatcher::Update() {
  if (stale_) Rebuild();
  resizes_ = 0;

  UIClip clip = Clip();
  // A double, because counting past the largest int would overflow. A negative start counts as 0;
  // from 3000, three batches take 3000 to 3002 and 3003 is returned.
  double queue = std::max(panel_.startingRenderQueue, 0);
  for (size_t i = 0; i < batches_.size(); ++i) calls_[i]->Show(batches_[i], clip, ToInt(queue++));
  return ToInt(queue);
}

// By depth. Within one, what can be batched is brought together, and older widgets come first.
void UIBatcher::SortQueue() {
  auto level = [](const Queued& queued) { return std::pair(queued.widget->depth(), queued.part); };
  auto kind = [&](const Queued& queued) {
    return std::tuple(level(queued), queued.key.material.generation, queued.key.texture.generation);
  };
  auto sort_by = [&](auto rank) {
    std::sort(queue_.begin(), queue_.end(), [&](const Queued& a, const Queued& b) {
      return std::pair(rank(a), a.widget->instance_id()) <
             std::pair(rank(b), b.widget->instance_id());
    });
  };

  // The first sort finds the runs of one kind and names each after its oldest widget; the second
  // orders the runs by that name. Widgets 5 and 9 of one kind and 7 of another, at one depth, come
  // out as 5, 9, 7. The part is in the level, so first parts come before second parts of the same
  // depth.
  sort_by(kind);
  for (size_t i = 0; i < queue_.size(); ++i) {
    bool follows = i > 0 && kind(queue_[i - 1]) == kind(queue_[i]);
    queue_[i].group = follows ? queue_[i - 1].group : queue_[i].widget->instance_id();
  }
  sort_by([&](const Queued& queued) { return std::pair(level(queued), queued.group); });
}

void UIBatcher::Rebuild() {
  stale_ = false;
  ++version_;
  SortQueue();
  pieces_.clear();
  batches_.clear();

  for (const Queued& queued : queue_) {
    if (batches_.empty() || batches_.back() != queued.key) StartBatch(queued.key);
    size_t batch = batches_.size() - 1;
    queued.widget->pieces_[queued.part] = uint32_t(pieces_.size());
    // Starts empty at the end of the mesh, so that Resize makes the room and Write fills it.
    pieces_.push_back({batch, calls_[batch]->EditMesh().positions.size(), 0});
    Resize(pieces_.size() - 1, queued.widget->parts_[queued.part]->verts.size());
    Write(*queued.widget, queued.part);
  }
  queue_.clear();

  // Calls left over are switched off rather than destroyed, and StartBatch takes them up again.
  for (size_t spare = batches_.size(); spare < calls_.size(); ++spare) {
    if (calls_[spare]) calls_[spare]->SetEnabled(false);
  }
}

void UIBatcher::StartBatch(const UIBatchKey& key) {
  batches_.push_back(key);
  if (calls_.size() < batches_.size()) calls_.emplace_back();
  Ref<UIDrawCall>& call = calls_[batches_.size() - 1];
  // A damaged call is destroyed first; the next test then relies on the reference reading as null
  // and makes a new one.
  if (call && !call->intact()) DestroyNow(&call->object());
  if (!call) call = &UIDrawCall::New(panel_);
  call->EditMesh().Clear();
}

// The regions of all the clipping panels around it, with the softness of the nearest.
UIClip UIBatcher::Clip() const {
  std::optional<UIClip> clip;
  for (const UIPanel* at = &panel_; at; at = at->parent_panel()) {
    if (at->clipping != UIPanel::Clipping::SoftClip) continue;
    // Regions are brought into this panel's space before they are intersected. The walk goes
    // upwards, so the first clipping panel found is the nearest.
    Rect region = at->RectIn(&panel_.transform());
    clip = clip ? UIClip{Intersection(clip->rect, region), clip->softness}
                : UIClip{region, at->clipSoftness};
  }
  return clip.value_or(UIClip{kEverywhere, Vector2(0)});
}

void UIBatcher::Hide() {
  // Forces a rebuild before anything is shown again, since the calls below are switched off.
  stale_ = true;
  batches_.clear();
  for (UIDrawCall* call : calls_) {
    if (call) call->SetEnabled(false);
  }
}

void UIBatcher::Release() {
  Hide();
  // The list is emptied before the first call is destroyed, so calls_ never holds one that is on
  // its way out.
  for (UIDrawCall* call : std::exchange(calls_, {})) {
    if (call) DestroyNow(&call->object());
  }
}

Material* UIBatcher::MaterialOf(const UIWidget& widget) {
  if (!widget.drawn_by_ || widget.pieces_.empty()) return nullptr;
  const UIBatcher& batcher = widget.drawn_by_->batcher();
  size_t batch = batcher.pieces_[widget.pieces_[0]].batch;
  // Release empties calls_ but leaves pieces_, so a batch number can outlast its call and has to
  // be checked. Only the widget's first part counts.
  UIDrawCall* call = batch < batcher.calls_.size() ? batcher.calls_[batch].get() : nullptr;
  return call ? call->material() : nullptr;
}

}  // namespace skiff
