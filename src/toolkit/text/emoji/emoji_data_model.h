// How many frames each emoji has. An emoji is known by its prefix, "#" and one to three digits;
// its frames are the sprites "#12_00", "#12_01" and so on.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace skiff {

class UIAtlas;

namespace EmojiDataModel {

inline constexpr char EMOTION_PREFIX = '#';

// From a prefix to a frame count or a frame.
using PrefixTable = std::map<std::string, int, std::less<>>;

// Counts the frames in the first atlas that it is given; later ones change nothing.
void InitEmojiInfo(const UIAtlas* atlas);
const PrefixTable& GetEmojiInfo();
int GetEmotionMaxFrameCount(std::string_view prefix);

// The first prefix in `input`.
std::optional<std::string> StripEmojiPrefix(std::string_view input);
// Writes each known prefix as its first frame, and records it in `prefixes`. Of several that the
// digits could mean, the longest is taken: "#123" becomes "#12_003" when only "#12" is known.
std::string ReplaceEmojiPrefix(std::string_view input, PrefixTable& prefixes);

std::string FrameName(std::string_view prefix, int frame);

}  // namespace EmojiDataModel

}  // namespace skiff
