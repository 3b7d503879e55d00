// The scroll view of a recycling list: it tells the list of every move, takes other views along,
// and springs back to where it began when it is pulled past its top.
//
// A float holds every unit only up to 2^24, and less of a fraction the larger it is. So a long list
// does not scroll its view far from its origin: now and then it moves the origin on, and takes the
// view and its items back by as much. Where the view has scrolled to is its local position plus
// `origin()`, in double precision; `OriginalLocalPos` is given in those terms.
#pragma once

#include <vector>

#include "toolkit/scrolling/ui_scroll_view.h"

namespace skiff {

class UISpring;

class LoopScrollView : public UIScrollView {
 public:
  using MoveAction = std::function<void(Vector3)>;

  // With the spring effect, where it is now becomes `OriginalLocalPos`.
  void Init(MoveAction action);
  // Ends every glide, so that the view stays where it is put next.
  void ResetSpring();

  glm::dvec2 origin() const { return origin_; }
  // Where it has scrolled to: its local position, counted from where the origin began.
  glm::dvec2 place() const { return glm::dvec2(Vector2(transform().local_position())) + origin_; }
  // Takes the view back by `by` and moves its origin on by as much, without changing what shows:
  // the list moves its items by `by` too. Whatever the view glides to moves with it.
  void ShiftOrigin(glm::dvec2 by);
  // Stops it there, with that origin; the list sets the clip offset.
  void Place(glm::dvec2 origin, Vector3 position);

  // Does nothing while it springs back to the top.
  bool RestrictWithinBounds(bool instant, bool horizontal = true, bool vertical = true) override;

  MoveAction UpdateGridAction;
  Vector3 OriginalLocalPos{0};
  // Each moves as this one does, times the ratio of their momentum amounts.
  std::vector<Ref<LoopScrollView>> ChildScrolls;

 private:
  void Move(Vector3 relative, Vector3 rest) override;
  void OnRelease() override;
  void OnDestroy() override;

  void MoveChildren(Vector3 relative, Vector3 rest);

  Ref<UISpring> mover_;
  bool moving_children_ = false;
  glm::dvec2 origin_{0};
};

}  // namespace skiff
