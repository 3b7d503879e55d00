// The look and keyboard of the native edit dialog. Each property that is set also goes into a Java
// object, which the dialog is given; off Android there is none. Main thread only.
#pragma once

#include "engine/host/java_bridge.h"
#include "toolkit/text/text_style.h"
#include "toolkit/text/ui_input.h"

namespace skiff {

class OrrinEditTextStyle : public Shared {
 public:
  static constexpr char kJavaClass[] = "com.tarnvale.w2.input.OrrinEditTextStyle";

  OrrinEditTextStyle();

  const std::shared_ptr<JavaObject>& java_object() const { return java_object_; }

  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  void SetLeft(int left) { Mirror("left", left_ = left); }
  void SetTop(int top) { Mirror("top", top_ = top); }
  void SetWidth(int width) { Mirror("width", width_ = width); }
  void SetHeight(int height) { Mirror("height", height_ = height); }

  float text_size() const { return text_size_; }
  Color text_color() const { return text_color_; }
  MirelText::Alignment alignment() const { return alignment_; }
  int max_length() const { return max_length_; }
  void SetTextSize(float size) { Mirror("textSize", text_size_ = size); }
  void SetTextColor(Color color);
  void SetAlignment(MirelText::Alignment alignment);
  void SetMaxLength(int length) { Mirror("maxLength", max_length_ = length); }

  UIInput::KeyboardType input_mode() const { return input_mode_; }
  UIInput::InputType input_flag() const { return input_flag_; }
  UIInput::OnReturnKey input_return() const { return input_return_; }
  void SetInputMode(UIInput::KeyboardType keyboard);
  void SetInputFlag(UIInput::InputType type);
  void SetInputReturn(UIInput::OnReturnKey action);

 private:
  void Mirror(const std::string& field, const JavaValue& value);

  std::shared_ptr<JavaObject> java_object_;
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  float text_size_ = 0;
  Color text_color_{0, 0, 0, 0};
  MirelText::Alignment alignment_{};
  int max_length_ = 0;
  UIInput::KeyboardType input_mode_{};
  UIInput::InputType input_flag_{};
  UIInput::OnReturnKey input_return_{};
};

}  // namespace skiff
