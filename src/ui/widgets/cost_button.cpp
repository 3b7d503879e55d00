/*
 * Looks up three child elements on waking, passes texts and the sprite name through to them, and
 * sets the name's letter spacing by its length. A name set here is respaced at once, while one
 * written straight to the label waits for `autoAdjust` or a call of ReAdjust.
 */
#include "ui/widgets/cost_button.h"

#include "core/scene/scene_object_ext.h"
#include "engine/base/text.h"
#include "toolkit/text/ui_label.h"
#include "toolkit/widgets/ui_sprite.h"
#include "ui/widgets/caption.h"

namespace skiff {

std::string CostButton::NameStr() const { return name_ ? name_->text() : ""; }

void CostButton::SetNameStr(std::string name) {
  if (name_) name_->SetText(std::move(name));
  ReAdjust();
}

std::string CostButton::CostStr() const { return cost_ ? cost_->text() : ""; }

void CostButton::SetCostStr(std::string cost) {
  if (cost_) cost_->SetText(std::move(cost));
}

int CostButton::Cost() const { return ParseInt(CostStr()).value_or(0); }

std::string CostButton::CostIconSprite() const { return icon_ ? icon_->sprite_name() : ""; }

void CostButton::SetCostIconSprite(std::string name) {
  if (icon_) icon_->SetSpriteName(std::move(name));
}

void CostButton::ReAdjust() {
  if (!name_) return;
  Caption::RemoveSpaces(*name_);
  int length = Caption::Length(*name_);
  // The stored length starts at 0, so a name that is empty at first keeps the label's own spacing.
  if (std::exchange(spaced_length_, length) == length) return;
  // "A B" loses its space, counts 2 and gets 20.
  name_->SetSpacingX(length == 2 ? 20 : length == 3 ? 8 : 2);
}

void CostButton::OnWake() {
  name_ = SceneObjectExt::FindScript<UILabel>(&object(), "NameLabel");
  cost_ = SceneObjectExt::FindScript<UILabel>(&object(), "CostLabel");
  icon_ = SceneObjectExt::FindScript<UISprite>(&object(), "CostIconSprite");
  if (!name_) SetEnabled(false);
}

void CostButton::OnFrame() {
  if (autoAdjust) ReAdjust();
}

}  // namespace skiff
