/*
 * Edits a text buffer from keystrokes and the pointer, and shows the part of it around the caret
 * in a label. The buffer holds the real text; the label gets a masked, scrolled copy, so label
 * indices differ from buffer indices by `first_shown_`. Whatever changes the text, caret or focus
 * ends in `UpdateLabel`, which scrolls, sets the label and then places the caret. Layouts made
 * here go through the shared `MirelText::Current()`, which the label fills first and whose fonts
 * are dropped afterwards.
 */
#include "toolkit/text/ui_input.h"

#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "toolkit/input/ui_camera.h"
#include "toolkit/text/mirel_text.h"
#include "toolkit/text/ui_input_caret.h"

namespace skiff {

UILabel* UIInput::label() const {
  return label_ ? label_.get() : object().GetComponentInChildren<UILabel>(Inactive::Include);
}

void UIInput::SetLabel(UILabel* label) {
  if (label == label_) return;
  // The caret belongs to the old label. `UpdateLabel` makes a new one if the field is selected.
  RemoveCaret();
  label_ = label;
  UpdateLabel();
}

std::string UIInput::value() const { return EncodeUtf8(buffer_.text()); }

void UIInput::SetValue(std::string_view value) {
  std::u32string text = DecodeUtf8(value).substr(0, Limit());
  // Setting the same text is no change, so an `onChange` handler may write the value back without
  // calling itself forever. `onValidate` is not asked here.
  if (text == buffer_.text()) return;
  buffer_.SetText(std::move(text));
  UpdateLabel();
  onChange();
}

void UIInput::SetDefaultText(std::string text) {
  default_text_ = std::move(text);
  UpdateLabel();
}

void UIInput::SetIsSelected(bool selected) {
  if (selected && active()) UICamera::SetSelectedObject(&object());
  if (!selected && UICamera::selected_object() == &object()) UICamera::SetSelectedObject(nullptr);
}

void UIInput::Submit() { onSubmit(); }

// `start` becomes the fixed end of the selection and `cursor` the caret. Negative positions count
// as 0.
void UIInput::Select(int start, int cursor) {
  buffer_.MoveTo(std::max(start, 0), false);
  buffer_.MoveTo(std::max(cursor, 0), true);
  UpdateLabel();
}

size_t UIInput::Limit() const {
  return characterLimit > 0 ? std::min<size_t>(characterLimit, kMaxLength) : kMaxLength;
}

bool UIInput::IsSingleLine() const {
  UILabel* shown = label();
  return !shown || shown->layout().settings().LineLimit() == 1;
}

void UIInput::OnStart() { UpdateLabel(); }

void UIInput::OnDisable() {
  SetIsSelected(false);
  // Called directly as well, so that the state is reset even if another object was the selected
  // one. A second call does nothing.
  OnSelect(false);
}

void UIInput::OnSelect(bool selected) {
  if (std::exchange(selected_, selected) == selected) return;
  buffer_.MoveTo(buffer_.text().size(), false);
  UpdateLabel();
  onFocusChange();
}

void UIInput::OnPress(bool pressed) {
  if (!pressed) return;
  SetIsSelected(true);
  MoveToPointer(Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift));
}

void UIInput::OnDrag(Vector2) { MoveToPointer(true); }

void UIInput::OnDoubleClick() {
  buffer_.SelectAll();
  UpdateLabel();
}

void UIInput::MoveToPointer(bool select) {
  UILabel* shown = label();
  const Camera* camera = UICamera::current_camera();
  if (!selected_ || !shown || !camera) return;
  // The label's depth from the camera, at which the pointer has to be put back into the world to
  // land on the label's plane.
  float distance = camera->WorldToScreenPoint(shown->transform().position()).z;
  Vector3 world = camera->ScreenToWorldPoint({UICamera::last_event_position(), distance});
  // With 10 characters scrolled out of view, the label's index 4 is the buffer's 14.
  buffer_.MoveTo(first_shown_ + shown->GetCharacterIndexAtPosition(world), select);
  UpdateLabel();
}

void UIInput::OnFrame() {
  if (!selected_) return;
  // A copy, since a callback may do anything.
  for (const Keystroke& stroke :
       std::vector(Input::Keystrokes().begin(), Input::Keystrokes().end())) {
    // Escape or a callback may have ended the selection, and the remaining keystrokes are then
    // dropped.
    if (!selected_) break;
    std::u32string before = buffer_.text();
    bool submits = HandleKeystroke(stroke);
    UpdateLabel();
    // Raised after the label is up to date, and once for a keystroke, however many characters it
    // pasted. A submit follows it, so handlers see the change first.
    if (buffer_.text() != before) onChange();
    if (submits) Submit();
  }
}

bool UIInput::HandleKeystroke(const Keystroke& stroke) {
  auto move = [&](size_t index) { buffer_.MoveTo(index, stroke.shift); };
  // Without shift, an arrow first goes to the near end of the selection.
  bool collapses = !stroke.shift && !buffer_.selection().empty();
  size_t selection_end = buffer_.selection_begin() + buffer_.selection().size();

  switch (stroke.key) {
    case KeyCode::None:
      Type(stroke.text);
      break;
    case KeyCode::Backspace:
      buffer_.EraseTowards(buffer_.Before(stroke.control));
      break;
    case KeyCode::Delete:
      buffer_.EraseTowards(buffer_.After(stroke.control));
      break;
    case KeyCode::LeftArrow:
      move(collapses ? buffer_.selection_begin() : buffer_.Before(stroke.control));
      break;
    case KeyCode::RightArrow:
      move(collapses ? selection_end : buffer_.After(stroke.control));
      break;
    case KeyCode::UpArrow:
    case KeyCode::DownArrow:
      move(CaretOnNeighbouringLine(stroke.key == KeyCode::UpArrow));
      break;
    case KeyCode::Home:
      move(stroke.control ? 0 : buffer_.ParagraphBegin());
      break;
    case KeyCode::End:
      move(stroke.control ? buffer_.text().size() : buffer_.ParagraphEnd());
      break;
    case KeyCode::Escape:
      SetIsSelected(false);
      break;
    case KeyCode::Return:
    case KeyCode::KeypadEnter:
      // True asks `OnFrame` to submit, and the text stays as it is.
      if (onReturnKey == OnReturnKey::Submit || stroke.control) return true;
      if (onReturnKey == OnReturnKey::Default && IsSingleLine()) return true;
      Type("\n");
      break;
    default:
      if (stroke.control) HandleShortcut(stroke.key);
  }
  return false;
}

void UIInput::HandleShortcut(KeyCode key) {
  if (key == KeyCode::A) buffer_.SelectAll();
  if (key == KeyCode::V) Type(Input::Clipboard());
  // A password can be selected and pasted over, but never reaches the clipboard.
  if (inputType == InputType::Password || buffer_.selection().empty()) return;
  if (key == KeyCode::C || key == KeyCode::X) Input::SetClipboard(EncodeUtf8(buffer_.selection()));
  if (key == KeyCode::X) buffer_.ReplaceSelection({});
}

void UIInput::Type(std::string_view text) {
  bool single_line = IsSingleLine() && onReturnKey != OnReturnKey::NewLine;
  // The selection is about to be replaced and doesn't count: with a limit of 5, a full text with 2
  // characters selected has room.
  auto has_room = [&] { return buffer_.text().size() - buffer_.selection().size() < Limit(); };
  for (char32_t character : DecodeUtf8(text).substr(0, kMaxLength)) {
    if (character == '\t' || (character == '\n' && single_line)) character = ' ';
    // Other control characters are dropped, so a pasted carriage return and line feed leave just
    // the line feed.
    if ((character < ' ' && character != '\n') || !has_room()) continue;
    // Works on a copy, since the callback may replace `onValidate`. It may also change the text,
    // which is why room is checked again below. A result of 0 rejects the character.
    if (OnValidate validate = onValidate) {
      character = validate(value(), int(buffer_.selection_begin()), character);
    }
    if (character != 0 && has_room()) buffer_.ReplaceSelection({&character, 1});
  }
}

size_t UIInput::CaretOnNeighbouringLine(bool above) const {
  if (IsSingleLine()) return above ? 0 : buffer_.text().size();
  label()->UpdateMirelText();
  // Lays out the whole text, because the neighbouring line may be scrolled out of the label.
  TextLayout layout(Masked());
  MirelText::Current().ClearFonts();

  size_t number = layout.LineOfCaret(buffer_.caret());
  if (number == (above ? 0 : layout.lines().size() - 1)) return above ? 0 : buffer_.text().size();
  const TextLayout::Line& target = layout.lines()[above ? number - 1 : number + 1];
  return layout.NearestCaret(
      {layout.CaretX(layout.lines()[number], buffer_.caret()), target.top - target.height / 2});
}

std::u32string UIInput::Masked() const {
  // One star for each character keeps indices the same in the masked and the real text.
  return inputType == InputType::Password ? std::u32string(buffer_.text().size(), '*')
                                          : buffer_.text();
}

// Moves `first_shown_` no further than it must for the caret to be in view and the label to be
// full.
void UIInput::Scroll(UILabel& shown, std::u32string_view text) {
  size_t caret = buffer_.caret();
  shown.UpdateMirelText();
  size_t room = MirelText::Current().LineLimit();
  size_t least = 0, most = 0;
  if (room == 1) {
    least = MirelText::CalculateOffsetToFit(text.substr(0, caret));
    // Starting later than the first value would leave room unused at the end. The second keeps the
    // character before the caret in view.
    most = std::min(MirelText::CalculateOffsetToFit(text), caret - (caret > 0));
  } else {
    TextLayout layout(text);
    auto lines = layout.lines();
    size_t line = layout.LineOfCaret(caret);
    least = lines[line - std::min(line, room - 1)].begin;
    most = lines[std::min(line, lines.size() - std::min(lines.size(), room))].begin;
    // An edit may have moved the line breaks, so the old start is put back on the beginning of a
    // line.
    first_shown_ = lines[layout.LineOfCaret(first_shown_)].begin;
  }
  MirelText::Current().ClearFonts();
  // Not `std::clamp`, which requires ordered bounds. Should `least` be the greater, it wins and
  // the caret stays in view.
  first_shown_ = std::max(least, std::min(first_shown_, most));
}

void UIInput::UpdateLabel() {
  UILabel* shown = started() || selected_ ? label() : nullptr;
  if (!shown) return;
  // Typed markup has to show as plain characters, or the label's indices would no longer match the
  // buffer's.
  shown->Set(&LabelStyle::encoding, false);
  if (shown->style().overflow == TextOverflow::ShrinkContent) {
    shown->SetOverflow(TextOverflow::ClampContent);
  }

  std::u32string text = Masked();
  // Replaced one for one, so indices still hold.
  if (IsSingleLine()) std::replace(text.begin(), text.end(), U'\n', U' ');
  if (selected_) {
    Scroll(*shown, text);
  } else {
    first_shown_ = 0;
  }
  bool hints = text.empty() && !selected_;
  // Taken once, before the first `SetColor` here, or the hint's colour could be mistaken for the
  // text's.
  if (!activeTextColor) activeTextColor = shown->color();
  shown->SetColor(hints ? defaultColor : *activeTextColor);
  shown->SetText(hints ? default_text_
                       : EncodeUtf8(text.substr(std::min(first_shown_, text.size()))));
  UpdateCaret(*shown);
}

void UIInput::UpdateCaret(UILabel& shown) {
  if (!selected_ || shown.object().dying()) return RemoveCaret();
  if (!caret_) caret_ = &UIInputCaret::Over(shown);
  size_t last = shown.layout().lines().back().end;
  auto in_view = [&](size_t index) {
    // Limits an index to the shown part: with `first_shown_` at 5, index 3 gives 0 and 12 gives 7,
    // or the end of the last line if that comes sooner.
    return std::min(index - std::min(index, first_shown_), last);
  };
  caret_->Show(in_view(buffer_.anchor()), in_view(buffer_.caret()), selectionColor);
}

void UIInput::RemoveCaret() {
  // The member is cleared before the object is destroyed, so a repeated call finds nothing to do.
  if (UIInputCaret* caret = std::exchange(caret_, nullptr)) {
    caret->SetEnabled(false);
    Destroy(&caret->object());
  }
}

}  // namespace skiff
