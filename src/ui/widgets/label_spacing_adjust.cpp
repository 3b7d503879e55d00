/*
 * Keeps the last length seen and calls the subclass's Space when it changes, so a spacing set
 * elsewhere lasts until then. ReAdjust strips spaces before it counts; Respace counts them as
 * characters.
 */
#include "ui/widgets/label_spacing_adjust.h"

#include "toolkit/text/ui_label.h"
#include "ui/widgets/caption.h"

namespace skiff {

void LabelSpacingAdjust::OnWake() {
  label_ = object().GetComponentInChildren<UILabel>();
  if (!label_) SetEnabled(false);
}

void LabelSpacingAdjust::ReAdjust() {
  if (label_) Caption::RemoveSpaces(*label_);
  Respace();
}

void LabelSpacingAdjust::Respace() {
  if (!label_) return;
  int length = Caption::Length(*label_);
  if (std::exchange(spaced_length_, length) != length) Space(*label_, length == 2);
}

void ButtonLabelSpacingAdjust::Space(UILabel& label, bool spread) {
  label.SetSpacingX(spread ? label.font_size() : 0);
}

void ButtonLabelSpacingAdjust::OnFrame() {
  if (autoAdjust) ReAdjust();
}

void VTabLabelSpacingAdjust::Space(UILabel& label, bool spread) {
  label.SetSpacingY(spread ? label.font_size() : 0);
  // Only y is set, to a fixed height: -10 when spread and -2 otherwise, whatever it was.
  Vector3 place = label.transform().local_position();
  label.transform().SetLocalPosition({place.x, spread ? -10 : -2, place.z});
}

}  // namespace skiff
