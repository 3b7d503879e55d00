/*
 * Drives the native edit dialog from Lua and from simulated Java messages, on a fixture that puts
 * two input fields and the dialog's tables into script globals. One test follows the dialog's
 * state through showing, typing and hiding, and compares the calls Java received. The others cover
 * the text validator, which needs no phone, and the conversion of style properties into the Java
 * fields, read back from the last recorded call.
 */
#include "engine/scene/scene_object.h"
#include "platform/android_phone.h"
#include "support/script_test.h"
#include "toolkit/text/ui_input.h"

namespace skiff {
namespace {

class EditDialogTest : public ScriptTest {
 protected:
  EditDialogTest() {
    SetGlobal("field", SceneObject::New("field").AddComponent<UIInput>());
    SetGlobal("other", SceneObject::New("other").AddComponent<UIInput>());
    Run("Dialog, State = OrrinEditDialog, OrrinEditDialog.State");
  }
};

TEST_F(EditDialogTest, NativeMessagesMoveTheStateAndCallTheHandlers) {
  AndroidPhone& phone = BecomeAndroid();
  // Each handler adds its name, its text and currentState at that moment, so one string checks the
  // order of the calls and the state the handlers saw.
  Run(R"(
    heard = ""
    for _, name in ipairs{"Cover", "TextChanged", "Return", "Finish"} do
      Dialog["onInput" .. name] = function(text)
        heard = ("%s%s(%s)@%d "):format(heard, name, text or "", Dialog.currentState)
      end
    end
    assert(Dialog.currentState == State.Hide)
    Dialog.Show(field, "old", OrrinEditTextStyle())
    assert(Dialog.currentState == State.WaitShow and Dialog.currentInput == field)
    assert(Dialog.IsProcessing(field) and not Dialog.IsProcessing(other))
  )");
  phone.Send("OnEditDialogShow");
  // A height that is no number is logged as 0.
  phone.Send("OnSoftInputHeight", "tall");
  // A text change without text calls no handler: heard holds a single TextChanged, the one with
  // "new". An empty text, as in the Return message, does reach its handler.
  phone.Send("OnInputTextChanged");
  phone.Send("OnInputTextChanged", "new");
  phone.Send("OnInputReturn", "");
  Step();
  Run(R"(
    assert(Dialog.IsProcessing(field))
    Dialog.SetText("newer")
    Dialog.Hide()
    assert(Dialog.currentState == State.WaitHide and not Dialog.IsProcessing(field))
  )");
  phone.Send("OnEditDialogHide");
  Step();

  EXPECT_EQ(Eval<std::string>("heard"), "Cover()@1 TextChanged(new)@1 Return()@1 Finish()@3 ");
  EXPECT_THAT(phone.calls, testing::ElementsAre(R"(ShowEditDialog("old", {}))",
                                                R"(SetEditText("newer"))", "HideEditDialog()"));
  EXPECT_TRUE(Logged("OnSoftInputHeight  0"));
}

TEST_F(EditDialogTest, ValidatesUntilItIsReleased) {
  // When the validator raises an error, the text comes back as it was, so "bad" stays "bad".
  // Release drops the validator, and "abc" is no longer raised to upper case.
  Run(R"(
    Dialog.Show(field, "", OrrinEditTextStyle{})
    Dialog.onInputValidate = function(text) return text == "bad" and error("oops") or text:upper() end
    assert(Dialog.InputValidate("abc") == "ABC" and Dialog.InputValidate("bad") == "bad")
    Dialog.Release()
    assert(Dialog.currentState == State.Hide and Dialog.InputValidate("abc") == "abc")
  )");
  EXPECT_TRUE(TakeError("oops"));
}

TEST_F(EditDialogTest, TheStyleMirrorsItsPropertiesIntoJava) {
  AndroidPhone& phone = BecomeAndroid();
  // Colour parts are scaled to 255 and cut, so 0.5 gives 127, and alpha comes first. The size case
  // reads textSize back in Lua: 1.5 * 2 arrives as 3.
  const std::pair<std::string, std::string> cases[] = {
      {"s.left = 1; s.top = 2; s.width = 3; s.height = 4", "left=1, top=2, width=3, height=4"},
      {"s.textSize = 1.5; s.maxLength = s.textSize * 2", "textSize=1.5, maxLength=3"},
      {"s.textColor = {1, 0.5, 0, 1}",
       "textColorA=255, textColorR=255, textColorG=127, textColorB=0"},
      {"s.alignment = 1", "alignment=19"},
      {"s.alignment = 3", "alignment=21"},
      {"s.alignment = 4", "alignment=17"},
      {"s.inputFlag = 2; s.inputReturn = 1", "inputFlag=1, inputReturn=1"},
      {"s.inputFlag = 1; s.inputReturn = 2", "inputFlag=0, inputReturn=0"},
  };
  auto fields_after = [&](const std::string& code) {
    Run("local s = OrrinEditTextStyle(); " + code + "; Dialog.Show(field, '', s)");
    return phone.calls.back();
  };
  // The braces belong to the match, so a property the script did not set must not appear in Java.
  for (const auto& [code, fields] : cases) {
    EXPECT_THAT(fields_after(code), testing::HasSubstr("{" + fields + "}"));
  }
  // The index is the value set in Lua and the digit is what Java gets: keyboard 3 becomes
  // inputMode 4.
  const std::string modes = "00242301";  // by keyboard type
  for (size_t keyboard = 0; keyboard < modes.size(); ++keyboard) {
    EXPECT_THAT(fields_after("s.inputMode = " + std::to_string(keyboard)),
                testing::HasSubstr(std::string("inputMode=") + modes[keyboard]));
  }
}

}  // namespace
}  // namespace skiff
