// A choice among texts. A click on its object opens the list, over everything else; a click on an
// item chooses that, and a press anywhere else closes the list.
#pragma once

#include <string>
#include <vector>

#include "toolkit/input/ui_listener.h"
#include "toolkit/text/ui_label.h"
#include "toolkit/ui_callback_list.h"

namespace skiff {

class UIAtlas;

class UIPopupList : public Component, public UIListener {
 public:
  // `Auto` opens below, unless only above there is room.
  enum class Position { Auto, Above, Below };

  // The list shows no more than these.
  static constexpr size_t kMaxShownItems = 256;

  const std::string& value() const { return value_; }
  // Shows it in the label. A change calls `onChange`.
  void SetValue(std::string value);

  bool is_open() const { return list_ != nullptr; }
  void Show();
  void Close();

  std::vector<std::string> items;
  UICallbackList onChange;

  // Shows the value, and lends the items its style. Without one set, the first label on or below
  // its object.
  Ref<UILabel> label;
  Position position = Position::Auto;
  Vector2 padding{10, 6};  // around each item's text

  // The sliced sprites of the background and of the item under the pointer; plain without an atlas.
  Ref<UIAtlas> atlas;
  std::string backgroundSprite;
  std::string highlightSprite;
  Color textColor;
  Color backgroundColor{0.16f, 0.18f, 0.22f};
  Color highlightColor{0.25f, 0.45f, 0.8f};

 private:
  void OnStart() override { ShowValue(); }
  void OnDisable() override { Close(); }
  void OnClick() override { Show(); }
  void OnKey(KeyCode key) override;

  UILabel* ValueLabel() const;
  void ShowValue();
  UIWidget& AddBox(const std::string& sprite, Color color, int depth);
  UILabel& AddItemLabel(const std::string& item);
  void AddRow(const std::string& item, Rect place, UIWidget& highlight);
  void AddBackdrop();
  Rect Place(Rect own, Vector2 size) const;

  std::string value_;
  Ref<SceneObject> list_;
};

}  // namespace skiff
