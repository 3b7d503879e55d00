/*
 * Draws the caret and the selection over a label, measured with the printer settings of that
 * label. Show takes the range along with the label's pivot and size, OnLayout works out the blink
 * and asks for new quads only when it flips, and OnFill prints both shapes and then moves them to
 * the label's text origin.
 */
#include "toolkit/text/ui_input_caret.h"

#include <cmath>

#include "engine/game_time.h"
#include "toolkit/text/mirel_text.h"
#include "toolkit/ui_tools.h"

namespace skiff {

UIInputCaret& UIInputCaret::Over(UILabel& label) {
  auto& caret = UITools::AddWidget<UIInputCaret>(label.object(), label.depth());
  caret.SetName("[caret]");
  caret.label_ = &label;
  return caret;
}

void UIInputCaret::Show(size_t anchor, size_t caret, Color highlight) {
  anchor_ = anchor;
  caret_ = caret;
  highlight_ = highlight;
  shown_at_ = Time::UnscaledNow();
  SetPivot(label_->pivot());
  SetDimensions(label_->width(), label_->height());
  MarkAsChanged();
}

void UIInputCaret::OnLayout() {
  // Lit for the first half of each second since the last Show: at 0.3 s it is lit, at 0.7 s dark.
  bool lit = std::fmod(Time::UnscaledNow() - shown_at_, 1.0) < 0.5;
  if (std::exchange(lit_, lit) != lit) MarkAsChanged();
}

void UIInputCaret::OnFill() {
  if (!label_) return;
  Vector2 origin = label_->text_origin();
  UIGeometry& highlight = AddGeometry(nullptr);
  UIGeometry& caret = AddGeometry(nullptr);
  label_->UpdateMirelText();
  MirelText::PrintCaretAndSelection(label_->text(), anchor_, caret_, lit_ ? &caret : nullptr,
                                    &highlight);
  MirelText::Current().ClearFonts();

  for (auto [part, color] :
       {std::pair(&highlight, highlight_), std::pair(&caret, label_->color())}) {
    for (Vector3& vertex : part->verts) vertex += Vector3(origin, 0);
    part->cols.assign(part->cols.size(), color);
  }
}

}  // namespace skiff
