// Beside a label, sets its text and steps the emoji in it through their frames.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "toolkit/text/emoji/emoji_data_model.h"

namespace skiff {

class EmojiAnimationController : public Component {
 public:
  static constexpr float FRAME_INTERVAL = 0.25f;

  // `content` has its emoji in the plain form, "#12". False when it was set as plain text, for want
  // of a "#" or of an emoji font, and when there is no label.
  bool SetEmojiText(const std::string& content);

 private:
  void OnFrame() override;

  std::string text_;
  EmojiDataModel::PrefixTable frames_;
  float timer_ = 0;
};

}  // namespace skiff
