// The blinking caret and the selection of the text field being edited. It lies over the field's
// label, on a child of that, and lives for as long as the editing.
#pragma once

#include "toolkit/text/ui_label.h"

namespace skiff {

class UIInputCaret : public UIWidget {
 public:
  static UIInputCaret& Over(UILabel& label);

  // The indices are those of the label's text.
  void Show(size_t anchor, size_t caret, Color highlight);

 private:
  void OnLayout() override;
  void OnFill() override;

  Ref<UILabel> label_;
  size_t anchor_ = 0;
  size_t caret_ = 0;
  Color highlight_;
  double shown_at_ = 0;
  bool lit_ = true;
};

}  // namespace skiff
