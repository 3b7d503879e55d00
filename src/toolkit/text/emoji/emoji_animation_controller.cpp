/*
 * Writes the emoji of a text as the names of their first frames, then renames them in the kept
 * text at each interval and sets the label again. `frames_` holds one frame for each prefix, so
 * equal emoji move in step.
 */
#include "toolkit/text/emoji/emoji_animation_controller.h"

#include "engine/base/text.h"
#include "engine/game_time.h"
#include "toolkit/text/fonts/ui_font.h"
#include "toolkit/text/ui_label.h"

namespace skiff {

using namespace EmojiDataModel;

bool EmojiAnimationController::SetEmojiText(const std::string& content) {
  auto* label = object().GetComponent<UILabel>();
  if (!label) return false;

  frames_.clear();
  const UIFont* font = label->style().font;
  const UIFont* emoji_font = font ? font->emojiFont() : nullptr;
  if (!emoji_font || content.find(EMOTION_PREFIX) == content.npos) {
    label->SetText(content);
    return false;
  }

  // Has to come before the replacing, which takes a prefix without counted frames for plain text.
  InitEmojiInfo(emoji_font->atlas());
  text_ = ReplaceEmojiPrefix(content, frames_);
  timer_ = 0;
  label->SetText(text_);
  return true;
}

void EmojiAnimationController::OnFrame() {
  if (frames_.empty()) return;
  timer_ += Time::Delta();
  if (timer_ <= FRAME_INTERVAL) return;
  timer_ = 0;

  for (auto& [prefix, frame] : frames_) {
    // Never a division by zero: `frames_` gets only prefixes with at least one frame.
    int next = (frame + 1) % GetEmotionMaxFrameCount(prefix);
    text_ = ReplaceAll(text_, FrameName(prefix, frame), FrameName(prefix, next));
    frame = next;
  }
  if (auto* label = object().GetComponent<UILabel>()) label->SetText(text_);
}

}  // namespace skiff
