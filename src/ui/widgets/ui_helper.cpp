/*
 * Collects controls or panels through one template that yields an empty list for null, so the
 * loops over it need no check of their own. The grid helper reuses the cells that are there and
 * creates none.
 */
#include "ui/widgets/ui_helper.h"

#include <algorithm>

#include "toolkit/controls/ui_button.h"
#include "toolkit/controls/ui_slider.h"
#include "toolkit/controls/ui_toggle.h"
#include "toolkit/layout/ui_grid.h"
#include "toolkit/panels/ui_panel.h"

namespace skiff {
namespace {

template <class T>
std::vector<T*> AllOn(const SceneObject* go) {
  return go ? go->GetComponentsInChildren<T>(Inactive::Include) : std::vector<T*>();
}

}  // namespace

void UIButtonExtension::SetClickHandler(UIButton* button, const Callback& callback) {
  // An empty callback leaves the button's present one in place.
  if (button && callback) button->onClick.Set(callback);
}

void UIButtonExtension::RemoveClickHandler(UIButton* button, const Callback& callback) {
  if (button && callback) button->onClick.Remove(callback);
}

void UIHelper::RemoveMirelEvent(const SceneObject* go) {
  for (UIButton* button : AllOn<UIButton>(go)) button->onClick.Clear();
  for (UIToggle* toggle : AllOn<UIToggle>(go)) toggle->onChange.Clear();
  for (UISlider* slider : AllOn<UISlider>(go)) slider->onChange.Clear();
}

int UIHelper::GetMaxDepthWithPanelAndWidget(const SceneObject* go) {
  std::vector<UIPanel*> panels = AllOn<UIPanel>(go);
  return panels.empty() ? 0 : std::ranges::max(panels, {}, &UIPanel::depth)->depth();
}

void UIWidgetContainerExtension::UpdateCellsWithFixGO(
    UIGrid* grid, int dataLength, const std::function<void(SceneObject&, int)>& updateCell) {
  if (!grid) return;
  int index = 0;
  // A copy, because updateCell may add or destroy children during the loop. A destroyed cell is
  // skipped without using up an index.
  for (Transform* cell : std::vector(grid->transform().children())) {
    if (!cell->alive()) continue;
    // With 3 entries, cells 0 to 2 are filled and the rest hidden; entries beyond the last cell go
    // unshown.
    cell->object().SetActive(index < dataLength);
    if (index < dataLength && updateCell) updateCell(cell->object(), index);
    ++index;
  }
  if (grid->alive()) grid->Reposition();
}

}  // namespace skiff
