// A recycling list in a clipping panel at the middle of the screen. Its script names each item
// after the index that it was last filled for.
#pragma once

#include "toolkit/ui_fixture.h"
#include "toolkit/ui_space.h"
#include "ui/lists/loop_list.h"

namespace skiff {

class ListTest : public UITest {
 protected:
  struct Shown {
    int index;  // from 1
    Rect rect;  // on the screen
  };

  // Gives the object for the items' parent, which is in the view's top-left corner.
  template <class List>
  SceneObject& MakeParts(List& made, Vector2 view_size, Vector2 item_size) {
    list = &made;
    made.ScrollViewPanel = &AddClipPanel("View", {}, view_size, &made.object());
    made.ScrollView = view =
        &made.ScrollViewPanel->object().template AddComponent<LoopScrollView>();
    view->movement = UIScrollView::Movement::Vertical;

    UITexture& item = AddBox("Item", {}, item_size);
    item.SetPivot(UIPivot::TopLeft);
    item.object().SetActive(false);
    made.ItemGameObject = &item.object();

    SetGlobal("list", &made);
    Run("fills = 0; function fill(item, index) item.name = tostring(index); fills = fills + 1 end");
    SceneObject& content = UITools::AddChild(view->object(), "Content");
    content.transform().SetLocalPosition({-view_size.x / 2, view_size.y / 2, 0});
    return content;
  }

  void Count(int total) {
    Run("list:InitScroll(" + std::to_string(total) + ", fill)");
    Step(4);
  }

  // The active items, by index.
  std::vector<Shown> ShownItems() const {
    std::vector<Shown> shown;
    for (SceneObject* item : list->Items()) {
      if (!item || !item->active()) continue;
      shown.push_back(
          {std::stoi(item->name()), item->GetComponent<UIWidget>()->RectIn(&root->transform())});
    }
    std::ranges::sort(shown, {}, &Shown::index);
    return shown;
  }
  std::vector<int> ShownIndices() const {
    std::vector<int> indices;
    for (const Shown& item : ShownItems()) indices.push_back(item.index);
    return indices;
  }
  static std::vector<int> Range(int first, int last) {
    std::vector<int> numbers;
    while (first <= last) numbers.push_back(first++);
    return numbers;
  }

  // Where the view would be, were its origin where it began.
  glm::dvec2 scrolled() const {
    return glm::dvec2(Vector2(view->transform().local_position())) + view->origin();
  }

  Ref<LoopList> list;
  Ref<LoopScrollView> view;
};

}  // namespace skiff
