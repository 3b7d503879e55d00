/*
 * Keeps the dots in page order and lets a grid, found or created on waking, place them. Adding or
 * clearing pages does not lay the row out; a call of RefreshLayout, RefreshLayoutEx or HideBeyond
 * must follow.
 */
#include "ui/widgets/ui_page_group.h"

#include <fmt/core.h>

#include "toolkit/layout/ui_grid.h"
#include "toolkit/ui_tools.h"
#include "toolkit/widgets/ui_sprite.h"

namespace skiff {
namespace {

constexpr int kSpacing = 25;
constexpr int kDepth = 5;
constexpr char kOtherPage[] = "page_under";
constexpr char kCurrentPage[] = "page_choice";

}  // namespace

void UIPageGroup::OnWake() {
  grid_ = &object().GetOrAddComponent<UIGrid>();
  grid_->cellWidth = kSpacing;
  grid_->pivot = UIPivot::Center;
  grid_->hideInactive = true;
}

void UIPageGroup::AddPage() {
  UISprite& dot = UITools::AddWidget<UISprite>(object(), kDepth);
  dot.SetAtlas(Atlas);
  dot.SetSpriteName(kOtherPage);
  dot.MakePixelPerfect();
  pages_.push_back(&dot);
  // Padded, because the grid sorts by name.
  dot.SetName(fmt::format("{:010}", pages_.size()));
}

void UIPageGroup::ClearPage() {
  current_ = -1;
  // The list is emptied before the dots are destroyed, so it never holds a dot that is going away.
  for (UISprite* dot : std::exchange(pages_, {})) {
    if (dot) DestroyNow(&dot->object());
  }
}

void UIPageGroup::SetCurrentPage(int page) {
  if (page == current_ || page < 0 || page >= GetPageCount()) return;
  if (current_ >= 0) ShowOnPage(current_, kOtherPage);
  ShowOnPage(page, kCurrentPage);
  current_ = page;
}

void UIPageGroup::ShowOnPage(int page, const char* sprite) {
  if (UISprite* dot = pages_[size_t(page)]) dot->SetSpriteName(sprite);
}

void UIPageGroup::HideBeyond(int index) {
  // An index above the page count changes no dot; 0 or less hides them all.
  for (int page = 0; index <= GetPageCount() && page < GetPageCount(); ++page) {
    if (UISprite* dot = pages_[size_t(page)]) dot->object().SetActive(page < index);
  }
  RefreshLayout();
}

void UIPageGroup::RefreshLayout() {
  if (!grid_) return;
  grid_->sorting = UIGrid::Sorting::Alphabetic;
  grid_->Reposition();
}

void UIPageGroup::RefreshLayoutEx() {
  // An empty row would otherwise be put at 12, to the right.
  if (pages_.empty()) return;
  RefreshLayout();
  Vector3 place = transform().local_position();
  // Five pages span 4 * 25 = 100 and give -50; four span 75 and give -37, as the fraction is
  // dropped.
  int x = (GetPageCount() - 1) * kSpacing / -2;
  transform().SetLocalPosition({x, place.y, place.z});
}

}  // namespace skiff
