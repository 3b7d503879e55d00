#include "platform/native_ui/orrin_edit_dialog.h"

#include "engine/reflect/describe.h"
#include "platform/native_ui/orrin_edit_text_style.h"

namespace skiff {
namespace {

namespace Dialog = OrrinEditDialog;
using Style = OrrinEditTextStyle;

template <Callback Dialog::Handlers::*handler>
Callback& Handler() {
  return Dialog::handlers().*handler;
}

const auto kOrrinEditDialog =
    DescribeStatics("OrrinEditDialog",
                    "Edits an input field's text in a dialog of the Android host.")
        .StaticProperty("currentState", &Dialog::currentState)
        .StaticProperty("currentInput", &Dialog::currentInput)
        .StaticVariable("onInputCover", &Handler<&Dialog::Handlers::onInputCover>)
        .Doc("Called when the dialog is up and covers the field.")
        .StaticVariable("onInputTextChanged", &Handler<&Dialog::Handlers::onInputTextChanged>)
        .StaticVariable("onInputReturn", &Handler<&Dialog::Handlers::onInputReturn>)
        .StaticVariable("onInputFinish", &Handler<&Dialog::Handlers::onInputFinish>)
        .Doc("Called when the dialog is gone.")
        .StaticVariable("onInputValidate", &Handler<&Dialog::Handlers::onInputValidate>)
        .Doc("Gives `InputValidate` its answer.")
        .Static("Show(input, text, style)", &Dialog::Show)
        .Static("Hide()", &Dialog::Hide)
        .Static("SetText(text)", &Dialog::SetText)
        .Static("IsProcessing(input)", &Dialog::IsProcessing)
        .Doc("Whether the dialog is up, or on its way, for this field.")
        .Static("Release()", &Dialog::Release)
        .Doc("Hides the dialog and forgets the handlers.")
        .Static("InputValidate(text)", &Dialog::InputValidate)
        .Static("Update()", &Dialog::Update)
        .Static("OnDialogShow()", &Dialog::OnDialogShow)
        .Static("OnDialogHide()", &Dialog::OnDialogHide)
        .Static("OnInputTextChanged(text)", &Dialog::OnInputTextChanged)
        .Static("OnInputReturn()", &Dialog::OnInputReturn)
        .Static("OnSoftInputHeight(height)", &Dialog::OnSoftInputHeight);

const auto kState = DescribeEnum<Dialog::State>("OrrinEditDialog.State", "Where the dialog stands.",
                                                {{"WaitShow", Dialog::State::WaitShow},
                                                 {"Show", Dialog::State::Show},
                                                 {"WaitHide", Dialog::State::WaitHide},
                                                 {"Hide", Dialog::State::Hide}});

const auto kOrrinEditTextStyle =
    Describe<Style>("OrrinEditTextStyle", "The look and keyboard of the native edit dialog.")
        .Static("New()", [] { return std::make_shared<Style>(); })
        .Property("left", &Style::left, &Style::SetLeft)
        .Property("top", &Style::top, &Style::SetTop)
        .Property("width", &Style::width, &Style::SetWidth)
        .Property("height", &Style::height, &Style::SetHeight)
        .Property("textSize", &Style::text_size, &Style::SetTextSize)
        .Property("textColor", &Style::text_color, &Style::SetTextColor)
        .Property("alignment", &Style::alignment, &Style::SetAlignment)
        .Property("maxLength", &Style::max_length, &Style::SetMaxLength)
        .Property("inputMode", &Style::input_mode, &Style::SetInputMode)
        .Property("inputFlag", &Style::input_flag, &Style::SetInputFlag)
        .Property("inputReturn", &Style::input_return, &Style::SetInputReturn);

}  // namespace
}  // namespace skiff
