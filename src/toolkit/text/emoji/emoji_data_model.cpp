/*
 * Counts an atlas's sprites by prefix, once, into a shared table, and uses it to tell emoji from
 * plain text. `InitEmojiInfo` has to come first: while the table is empty, `ReplaceEmojiPrefix`
 * returns its input unchanged.
 */
#include "toolkit/text/emoji/emoji_data_model.h"

#include <fmt/core.h>

#include "engine/base/slot.h"
#include "toolkit/widgets/ui_atlas.h"

namespace skiff::EmojiDataModel {
namespace {

struct FrameCounts {
  PrefixTable table;
  bool built = false;
};

// The longest prefix that `text` begins with, or nothing.
std::string_view LeadingPrefix(std::string_view text) {
  if (!text.starts_with(EMOTION_PREFIX)) return {};
  // "#" and at most three digits: "#1234" gives "#123", and "#a" shrinks to "#" and counts as
  // nothing.
  text = text.substr(0, 4);
  text = text.substr(0, text.find_first_not_of("0123456789", 1));
  return text.size() > 1 ? text : std::string_view();
}

}  // namespace

void InitEmojiInfo(const UIAtlas* atlas) {
  auto& counts = Slot<FrameCounts>();
  // A null atlas leaves `built` unset, so that a later one is still counted.
  if (!atlas || counts.built) return;
  counts.built = true;
  for (const auto& sprite : atlas->sprites()) {
    // Sprites are counted and their frame numbers not read, so the numbers must run from 00
    // without a gap.
    if (auto prefix = StripEmojiPrefix(sprite->name)) ++counts.table[*prefix];
  }
}

const PrefixTable& GetEmojiInfo() { return Slot<FrameCounts>().table; }

int GetEmotionMaxFrameCount(std::string_view prefix) {
  auto found = GetEmojiInfo().find(prefix);
  return found == GetEmojiInfo().end() ? 0 : found->second;
}

std::optional<std::string> StripEmojiPrefix(std::string_view input) {
  for (; !input.empty(); input.remove_prefix(1)) {
    if (auto prefix = LeadingPrefix(input); !prefix.empty()) return std::string(prefix);
  }
  return std::nullopt;
}

std::string ReplaceEmojiPrefix(std::string_view input, PrefixTable& prefixes) {
  std::string output;
  while (!input.empty()) {
    std::string_view prefix = LeadingPrefix(input);
    while (prefix.size() > 1 && GetEmotionMaxFrameCount(prefix) == 0) prefix.remove_suffix(1);
    if (prefix.size() > 1) {
      prefixes[std::string(prefix)] = 0;
      output += FrameName(prefix, 0);
      input.remove_prefix(prefix.size());
    } else {
      // Copies a single byte; the digits after an unknown "#" follow in later rounds.
      output += input.front();
      input.remove_prefix(1);
    }
  }
  return output;
}

std::string FrameName(std::string_view prefix, int frame) {
  return fmt::format("{}_{:02}", prefix, frame);
}

}  // namespace skiff::EmojiDataModel
