// A row of dots, one for each page. Its atlas has the sprites "page_under" and, for the current
// page, "page_choice".
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace skiff {

class UIAtlas;
class UIGrid;
class UISprite;

class UIPageGroup final : public Component {
 public:
  void AddPage();
  void ClearPage();
  int GetPageCount() const { return int(pages_.size()); }

  // Counted from 0; -1 for none. A page that it does not have changes nothing.
  int GetCurrentPage() const { return current_; }
  void SetCurrentPage(int page);

  // Shows just the first `index` pages, when it has that many.
  void HideBeyond(int index);
  void RefreshLayout();
  // Also moves the group to the left by half the length of the row.
  void RefreshLayoutEx();

  // Of the pages added from now on.
  Ref<UIAtlas> Atlas;

 private:
  void OnWake() override;
  void OnDestroy() override { ClearPage(); }

  void ShowOnPage(int page, const char* sprite);

  Ref<UIGrid> grid_;
  std::vector<Ref<UISprite>> pages_;
  int current_ = -1;
};

// A mark for templates.
class UIPageInfo final : public Component {};

}  // namespace skiff
