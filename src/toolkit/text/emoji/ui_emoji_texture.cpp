#include "toolkit/text/emoji/ui_emoji_texture.h"

#include "engine/render/material.h"
#include "toolkit/layout/ui_layout_pass.h"
#include "toolkit/text/fonts/ui_font.h"
#include "toolkit/text/printer/text_painter.h"
#include "toolkit/text/ui_label.h"
#include "toolkit/ui_tools.h"
#include "toolkit/widgets/ui_atlas.h"

namespace skiff {

UIEmojiTexture& UIEmojiTexture::Under(UILabel& label) {
  constexpr const char* kName = "[emoticon]";
  Transform* found = label.transform().Find(kName);
  SceneObject& child = found ? found->object() : UITools::AddChild(label.object(), kName);
  child.transform().ResetLocal();
  auto& widget = child.GetOrAddComponent<UIEmojiTexture>();
  widget.SetDepth(kDepth);
  return widget;
}

void UIEmojiTexture::Show(UILabel& label, const UIFont& emoji_font) {
  // A widget that joins during the layout pass would otherwise show a frame after its label.
  if (!label_ || !enabled()) UILayoutPass::Instance().Repeat();
  label_ = &label;
  SetMaterial(emoji_font.material());
  SetMainTexture(emoji_font.atlas() ? emoji_font.atlas()->texture() : nullptr);
  SetPivot(label.pivot());
  SetDimensions(label.width(), label.height());
  MarkAsChanged();
  SetEnabled(true);
}

// The label's own turn may come later in the pass.
void UIEmojiTexture::OnLayout() {
  if (label_) label_->layout();
}

void UIEmojiTexture::OnFill() {
  if (!label_ || !main_texture()) return;
  Vector2 origin = label_->text_origin();
  PaintEmoji(label_->layout(), origin, AddGeometry(material(), main_texture()));
}

}  // namespace skiff
