// The widget on a label's child "[emoticon]". It draws that label's emoji, which have a material of
// their own, and takes no shadow or outline.
#pragma once

#include "toolkit/widgets/ui_texture.h"

namespace skiff {

class UIFont;
class UILabel;

class UIEmojiTexture : public UITexture {
 public:
  static constexpr int kDepth = 200;

  // Makes the child and the widget where they are missing.
  static UIEmojiTexture& Under(UILabel& label);

  // Covers the label, and draws its emoji anew.
  void Show(UILabel& label, const UIFont& emoji_font);

 private:
  void OnLayout() override;
  void OnFill() override;

  Ref<UILabel> label_;
};

}  // namespace skiff
