// A text field. While its object is the selected one it takes the keyboard, and shows its value
// with a caret in a label, scrolled so that the caret is in view. The value is never read as
// markup.
#pragma once

#include <functional>
#include <string>

#include "toolkit/input/ui_listener.h"
#include "toolkit/text/edit_buffer.h"
#include "toolkit/text/ui_label.h"
#include "toolkit/ui_callback_list.h"

namespace skiff {

class UIInputCaret;
struct Keystroke;

class UIInput : public Component, public UIListener {
 public:
  enum class InputType { Standard, AutoCorrect, Password };
  enum class KeyboardType {
    Default,
    ASCIICapable,
    NumbersAndPunctuation,
    URL,
    NumberPad,
    PhonePad,
    NamePhonePad,
    EmailAddress,
  };
  // By default Return submits when the label has room for only one line. With Control it always
  // does.
  enum class OnReturnKey { Default, Submit, NewLine };

  // Gives the character to take in place of one about to go in at `index`; 0 rejects it.
  using OnValidate = std::function<char32_t(const std::string& text, int index, char32_t typed)>;

  // Whatever its `characterLimit`, no field holds more.
  static constexpr size_t kMaxLength = 16'384;

  // Without one set, the first label on or below its object.
  UILabel* label() const;
  void SetLabel(UILabel* label);

  std::string value() const;
  // It is cut to the limit, but not validated. A change calls `onChange`.
  void SetValue(std::string_view value);

  // Shown in `defaultColor` while the field is empty and not selected.
  const std::string& default_text() const { return default_text_; }
  void SetDefaultText(std::string text);

  bool is_selected() const { return selected_; }
  void SetIsSelected(bool selected);
  void Submit();

  // In characters. The selection lies between its start and the caret.
  int cursor_position() const { return int(buffer_.caret()); }
  int selection_start() const { return int(buffer_.anchor()); }
  void Select(int start, int cursor);

  InputType inputType = InputType::Standard;
  // For the host's on-screen keyboard or edit dialog.
  KeyboardType keyboardType = KeyboardType::Default;
  OnReturnKey onReturnKey = OnReturnKey::Default;
  int characterLimit = 0;  // 0 for none

  std::optional<Color> activeTextColor;  // without one set, the colour that the label has at first
  Color defaultColor{0.55f, 0.55f, 0.55f};
  Color selectionColor{0.25f, 0.55f, 1, 0.45f};

  UICallbackList onSubmit;
  UICallbackList onChange;
  UICallbackList onFocusChange;
  OnValidate onValidate;

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnSelect(bool selected) override;
  void OnPress(bool pressed) override;
  void OnDrag(Vector2 delta) override;
  void OnDoubleClick() override;
  bool KeepsDrag() const override { return true; }

  size_t Limit() const;
  bool IsSingleLine() const;
  // True for a stroke that submits.
  bool HandleKeystroke(const Keystroke& stroke);
  void HandleShortcut(KeyCode key);
  void Type(std::string_view text);
  size_t CaretOnNeighbouringLine(bool above) const;
  void MoveToPointer(bool select);

  std::u32string Masked() const;
  void Scroll(UILabel& shown, std::u32string_view text);
  void UpdateLabel();
  void UpdateCaret(UILabel& shown);
  void RemoveCaret();

  Ref<UILabel> label_;
  Ref<UIInputCaret> caret_;
  EditBuffer buffer_;
  std::string default_text_;
  size_t first_shown_ = 0;
  bool selected_ = false;
};

}  // namespace skiff
