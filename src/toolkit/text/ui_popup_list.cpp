/*
 * Builds the list anew at each opening and destroys it at closing; list_ tells which state it is
 * in. Show first makes the item labels, since their printed sizes decide the size of a row, then
 * places the whole and adds the rows that take the pointer. A click on a row goes through Close
 * and then SetValue, which calls `onChange` only if the value differs.
 */
#include "toolkit/text/ui_popup_list.h"

#include "engine/render/camera.h"
#include "toolkit/input/ui_camera.h"
#include "toolkit/input/ui_event_listener.h"
#include "toolkit/layout/ui_root.h"
#include "toolkit/panels/ui_panel.h"
#include "toolkit/ui_tools.h"
#include "toolkit/widgets/ui_sprite.h"
#include "toolkit/widgets/ui_texture.h"

namespace skiff {
namespace {

constexpr int kPanelDepth = 1'000'000;
// From back to front. The highlight must lie between the background and the text, and the backdrop
// beneath the rows, so that it takes only the presses beside them.
enum Depth { kBackdrop, kBackground, kHighlight, kRow, kText };

void Cover(UIWidget& widget, Rect place) {
  widget.SetRect(place.x, place.y, place.width, place.height);
}

}  // namespace

UILabel* UIPopupList::ValueLabel() const {
  return label ? label.get() : object().GetComponentInChildren<UILabel>(Inactive::Include);
}

void UIPopupList::SetValue(std::string value) {
  if (value == value_) return;
  value_ = std::move(value);
  // Before the start the value is only stored, and OnStart shows it.
  if (started()) ShowValue();
  onChange();
}

void UIPopupList::ShowValue() {
  if (UILabel* shown = ValueLabel()) shown->SetText(value_);
}

void UIPopupList::OnKey(KeyCode key) {
  if (key == KeyCode::Escape) Close();
}

void UIPopupList::Close() {
  // list_ is cleared first, so the list already counts as closed during whatever the deactivation
  // sets off.
  if (SceneObject* list = std::exchange(list_, nullptr)) {
    list->SetActive(false);
    Destroy(list);
  }
}

void UIPopupList::Show() {
  if (list_ || !active() || items.empty()) return;
  Rect own = UITools::CalculateRelativeWidgetBounds(transform(), transform()).value_or(Rect());

  // Under the root, where no panel clips it, but in this object's space.
  list_ = &UITools::AddChild(object(), "Drop-down List");
  if (auto* root = object().GetComponentInParents<UIRoot>()) {
    list_->transform().SetParent(&root->transform());
  }
  list_->AddComponent<UIPanel>().SetDepth(kPanelDepth);
  AddBackdrop();

  std::vector<UILabel*> labels;
  Vector2 row{own.width, 0};
  for (size_t i = 0; i < std::min(items.size(), kMaxShownItems); ++i) {
    labels.push_back(&AddItemLabel(items[i]));
    // Each row gets the largest width and height. With an own width of 120 and the default
    // padding, texts of 90 x 20 and 130 x 20 give rows of 150 x 32 and a list 64 high.
    row = glm::max(row, glm::ceil(labels.back()->printed_size() + padding * 2.0f));
  }
  Rect whole = Place(own, {row.x, row.y * float(labels.size())});
  Cover(AddBox(backgroundSprite, backgroundColor, kBackground), whole);
  UIWidget& highlight = AddBox(highlightSprite, highlightColor, kHighlight);
  highlight.SetEnabled(false);

  for (size_t i = 0; i < labels.size(); ++i) {
    // Y points up, so the first item gets the highest place: in a list from -64 to 0 with rows of
    // 32, item 0 starts at -32 and item 1 at -64.
    Rect place{whole.x, whole.y + whole.height - row.y * float(i + 1), row.x, row.y};
    labels[i]->transform().SetLocalPosition({place.x + padding.x, place.y + row.y / 2, 0});
    AddRow(items[i], place, highlight);
  }
}

Rect UIPopupList::Place(Rect own, Vector2 size) const {
  Rect below{own.x, own.y - size.y, size.x, size.y};
  Rect above{own.x, own.y + own.height, size.x, size.y};
  const Camera* camera = UICamera::FindCameraForLayer(object().layer());
  if (position != Position::Auto || !camera) return position == Position::Above ? above : below;

  auto height_in_view = [&](float y) {
    return camera->WorldToViewportPoint(transform().TransformPoint({0, y, 0})).y;
  };
  // The view runs from 0 at the bottom to 1 at the top. A list that would reach down to -0.1 goes
  // above if its top is then at 0.7, but stays below if that would be at 1.1.
  bool goes_above = height_in_view(below.y) < 0 && height_in_view(above.y + above.height) <= 1;
  return goes_above ? above : below;
}

void UIPopupList::AddBackdrop() {
  auto& backdrop = UITools::AddWidget<UIWidget>(*list_, kBackdrop);
  backdrop.Stretch(UIAnchorTarget::WholeScreen());
  UITools::AddWidgetCollider(backdrop.object());
  // The list can hang under the root and not under this object, so the listener holds a Ref and
  // checks it.
  UIEventListener::Get(backdrop.object()).onPress = [self = Ref(this)](SceneObject&, bool) {
    if (self) self->Close();
  };
}

UIWidget& UIPopupList::AddBox(const std::string& sprite, Color color, int depth) {
  UIWidget* box = nullptr;
  if (atlas && !sprite.empty()) {
    auto& picture = UITools::AddWidget<UISprite>(*list_, depth);
    picture.SetAtlas(atlas);
    picture.SetSpriteName(sprite);
    picture.SetType(UISprite::Type::Sliced);
    box = &picture;
  } else {
    auto& plain = UITools::AddWidget<UITexture>(*list_, depth);
    plain.SetMainTexture(&Texture::White());
    box = &plain;
  }
  box->SetColor(color);
  return *box;
}

UILabel& UIPopupList::AddItemLabel(const std::string& item) {
  const UILabel* model = ValueLabel();
  LabelStyle style = model ? model->style() : LabelStyle();
  // The model's mode could wrap or shrink the items, and spreading would keep a label from taking
  // the size of its text.
  style.overflow = TextOverflow::ResizeFreely;
  style.adjustSpacingX = false;

  auto& text = UITools::AddWidget<UILabel>(*list_, kText);
  text.SetPivot(UIPivot::Left);
  text.SetColor(textColor);
  text.SetStyle(style);
  text.SetText(item);
  return text;
}

void UIPopupList::AddRow(const std::string& item, Rect place, UIWidget& highlight) {
  auto& row = UITools::AddWidget<UIWidget>(*list_, kRow);
  row.SetName(item);
  Cover(row, place);
  UITools::AddWidgetCollider(row.object());

  auto light = [box = Ref(&highlight), place](SceneObject&, bool on) {
    // Leaving a row or releasing it does nothing, so the highlight stays on the last row entered.
    if (!on || !box) return;
    Cover(*box, place);
    box->SetEnabled(true);
  };
  if (item == value_) light(row.object(), true);

  auto& listener = UIEventListener::Get(row.object());
  listener.onHover = listener.onPress = light;
  listener.onClick = [self = Ref(this), item](SceneObject&) {
    if (!self) return;
    // Closed first, so that a callback of `onChange` finds the list shut and may open it again.
    self->Close();
    self->SetValue(item);
  };
}

}  // namespace skiff
