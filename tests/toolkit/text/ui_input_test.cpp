/*
 * Drives an input field and a popup list with injected clicks, text and keys, and reads the result
 * from the label that each control sits on. ControlTest injects input and steps frames until none
 * is pending, so a test can check values right after a call. The label's top-left corner is the
 * middle of the screen and its characters are 20 wide, which gives the click positions.
 */
#include "toolkit/text/ui_input.h"

#include "toolkit/text/text_fixture.h"
#include "toolkit/text/ui_popup_list.h"

namespace skiff {
namespace {

class ControlTest : public TextTest {
 protected:
  void Settle() {
    // Steps at least once, so that the last event's effects are in place even if nothing is left
    // pending.
    do Step();
    while (Input::Inject::Pending());
  }
  // The pause keeps this click apart from the one before it.
  void ClickOnce(Vector2 point) {
    StepFor(0.6);
    ClickAt(point);
    Step();
  }
  void Type(std::string text) {
    Input::Inject::Text(std::move(text));
    Settle();
  }
  // The modifier goes down before the key and up after it, so it is held while the key is handled.
  void Press(KeyCode key, KeyCode modifier = KeyCode::None) {
    if (modifier != KeyCode::None) Input::Inject::Key(modifier, true);
    Input::Inject::KeyPress(key);
    if (modifier != KeyCode::None) Input::Inject::Key(modifier, false);
    Settle();
  }

  template <class Control>
  Control& AddControl() {
    UITools::AddWidgetCollider(label.object());
    return label.object().AddComponent<Control>();
  }

  // Room for one line of five Chinese characters.
  UILabel& label = NewLabel("", 100, 30);
};

class UIInputTest : public ControlTest {
 protected:
  UIInputTest() {
    input.SetDefaultText("Name");
    input.onChange.Add([this] { events += 'c'; });
    input.onSubmit.Add([this] { events += 's'; });
    input.onFocusChange.Add([this] { events += input.is_selected() ? '+' : '-'; });
    Step();
  }
  // The callbacks append to events, so the shutdown has to happen while that string still exists.
  ~UIInputTest() override { Quit(); }

  UIInput& input = AddControl<UIInput>();
  std::string events;
};

TEST_F(UIInputTest, TakesTheKeyboardOnlyWhileSelected) {
  Type("lost");
  EXPECT_EQ(label.text(), "Name");
  ClickOnce({50, -15});
  EXPECT_EQ(label.text(), "");
  Type("[b]好");
  Press(KeyCode::Return);
  ClickOnce({-300, 100});
  Type("lost");
  EXPECT_EQ(input.value(), "[b]好");
  // Typed markup is shown as it is: "[b]" and 好 make four cells.
  EXPECT_EQ(label.layout().cells().size(), 4u);
  // The text typed in one go counts as one change; then come the submit and the loss of focus.
  EXPECT_EQ(events, "+cs-");
  EXPECT_TRUE(label.transform().children().empty());
}

TEST_F(UIInputTest, EditsByCharacterAndThroughTheClipboard) {
  input.SetValue("一二三");
  // x = 24 is nearest to the boundary at 20, so the caret lands after the first character.
  ClickOnce({24, -10});
  Type("x");
  Press(KeyCode::Delete);
  EXPECT_EQ(input.value(), "一x三");
  // Selects "一x" and cuts it, leaving "三". Pasted at the end this gives "三一x"; one step left and
  // Backspace removes 一.
  Press(KeyCode::Home, KeyCode::LeftShift);
  Press(KeyCode::X, KeyCode::LeftControl);
  Press(KeyCode::End);
  Press(KeyCode::V, KeyCode::LeftControl);
  Press(KeyCode::LeftArrow);
  Press(KeyCode::Backspace);
  EXPECT_EQ(input.value(), "三x");

  input.characterLimit = 4;
  Input::SetClipboard("a\r\nbcdef");
  Press(KeyCode::A, KeyCode::LeftControl);
  Press(KeyCode::V, KeyCode::LeftControl);
  // The pasted line break becomes one space, and the limit of 4 cuts off "def".
  EXPECT_EQ(input.value(), "a bc");
}

TEST_F(UIInputTest, APasswordIsNeitherShownNorCopied) {
  input.inputType = UIInput::InputType::Password;
  input.SetIsSelected(true);
  Type("密码1");
  Press(KeyCode::A, KeyCode::LeftControl);
  Press(KeyCode::C, KeyCode::LeftControl);
  EXPECT_EQ(label.text(), "***");
  EXPECT_EQ(Input::Clipboard(), "");
}

TEST_F(UIInputTest, ScrollsToKeepTheCaretInView) {
  input.SetIsSelected(true);
  Type("一二三四五六七");
  EXPECT_EQ(label.processed_text(), "三四五六七");
  Press(KeyCode::Backspace);
  EXPECT_EQ(label.processed_text(), "二三四五六");
  Press(KeyCode::Home);
  EXPECT_EQ(label.processed_text(), "一二三四五");

  label.SetHeight(40);
  Press(KeyCode::End);
  Press(KeyCode::Return);
  Type("八九");
  // Two lines fit now, so the view shows the last two of three.
  EXPECT_EQ(label.processed_text(), "六\n八九");
  Press(KeyCode::UpArrow);
  Press(KeyCode::UpArrow);
  // The first step up stops at the end of the short line "六", x = 20; the second keeps that x and
  // arrives after the first character.
  EXPECT_EQ(input.cursor_position(), 1);
  EXPECT_EQ(label.processed_text(), "一二三四五\n六");
}

TEST_F(UIInputTest, AScriptValidatesEachCharacterAndMayDestroyTheField) {
  SetGlobal("input", input);
  Run(R"(
    input.isSelected = true
    input.onValidate = function(text, index, typed)
      if typed ~= "坏" then return typed:upper() end
    end
  )");
  Type("a坏好b");
  EXPECT_EQ(input.value(), "A好B");

  // The Ref turns false once the field is destroyed, so the validator destroys it just once, in
  // the middle of the typed text.
  Ref<UIInput> field = &input;
  input.onValidate = [&](const std::string&, int, char32_t typed) {
    if (field) DestroyNow(&field->object());
    return typed;
  };
  // The fixture's callback asks the input whether it is selected, which must not happen during its
  // destruction.
  input.onFocusChange.Clear();
  Type("xyz");
  EXPECT_FALSE(field);
}

using UIPopupListTest = ControlTest;

TEST_F(UIPopupListTest, AClickOnAnItemChoosesItAndOneElsewhereCloses) {
  auto& list = AddControl<UIPopupList>();
  list.items = {"简体中文", "English"};
  list.SetValue("简体中文");
  int changes = 0;
  list.onChange.Add([&] { ++changes; });

  ClickOnce({50, -15});
  ASSERT_TRUE(list.is_open());
  EXPECT_EQ(label.text(), "简体中文");
  EXPECT_GT(TakePicture().Count(list.highlightColor), 1000);
  ClickOnce({-300, 100});
  EXPECT_FALSE(list.is_open());

  // At the bottom of the screen it opens upwards.
  label.transform().SetLocalPosition({0, -140, 0});
  // The label's bottom is at -170 and the screen's at -180, which leaves no room for the list
  // below. The next click, at -125, is above the label's top edge.
  ClickOnce({50, -155});
  ClickOnce({50, -125});
  EXPECT_FALSE(list.is_open());
  EXPECT_EQ(label.text(), "English");
  // Neither the value set before the callback was added nor closing the list counts as a change.
  EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace skiff
