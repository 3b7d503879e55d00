// Reads the text of a ".shader" file. shader.h shows the format.
#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "engine/base/bytes.h"
#include "engine/base/text.h"
#include "engine/render/shader.h"

namespace skiff {
namespace {

constexpr size_t kMaxSamplers = 8;
// With "\r" among the blanks, files with Windows line ends read the same.
constexpr std::string_view kBlanks = " \t\r";

// The words of one line, less its comment.
class Words {
 public:
  // Without a comment `find` gives `npos`, and `substr` then takes the whole line.
  explicit Words(std::string_view line) : rest_(line.substr(0, line.find("//"))) {
    // On a line of blanks alone the search gives `npos`, and `npos` + 1 wraps to 0, which leaves
    // nothing.
    rest_ = rest_.substr(0, rest_.find_last_not_of(kBlanks) + 1);
    SkipBlanks();
  }

  bool empty() const { return rest_.empty(); }
  std::string_view rest() const { return rest_; }

  std::string_view Next() {
    if (empty()) throw FormatError("a word is missing");
    std::string_view word = rest_.substr(0, rest_.find_first_of(kBlanks));
    rest_.remove_prefix(word.size());
    SkipBlanks();
    return word;
  }

  float NextNumber() {
    std::string_view word = Next();
    float number = 0;
    auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    // `from_chars` stops quietly at the first character that does not fit, so "1.5x" is caught by
    // comparing `end`. It also accepts "inf" and "nan", which `isfinite` refuses.
    if (error != std::errc() || end != word.end() || !std::isfinite(number)) {
      throw FormatError(fmt::format("\"{}\" is not a number", word));
    }
    return number;
  }

  // `choices` are in the order of the values of `T`.
  template <class T>
  T NextOf(std::initializer_list<std::string_view> choices) {
    std::string_view word = Next();
    auto found = std::find(choices.begin(), choices.end(), word);
    if (found == choices.end()) throw FormatError(fmt::format("\"{}\" is not known here", word));
    // The position becomes the value: "LessEqual" is at 1 in its list, and `DepthTest(1)` is
    // `LessEqual`. For `bool`, the first choice is false and the second true.
    return T(found - choices.begin());
  }

 private:
  void SkipBlanks() {
    rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks), rest_.size()));
  }

  std::string_view rest_;
};

// A factor added to `BlendFactor` must be added here at the same position, or the later words will
// give the wrong values.
BlendFactor NextBlendFactor(Words& words) {
  return words.NextOf<BlendFactor>({"Zero", "One", "SrcColor", "OneMinusSrcColor", "SrcAlpha",
                                    "OneMinusSrcAlpha", "DstColor", "OneMinusDstColor"});
}

ShaderDefinition::Property ReadProperty(Words& words) {
  ShaderDefinition::Property property{std::string(words.Next()), 0, Vector4(0)};
  // At least one number is required. "_Color 1 0.5" gives size 2 and the fallback (1, 0.5, 0, 0);
  // a fifth number stays unread and `ReadSetting` reports it as left over.
  do {
    property.fallback[property.size++] = words.NextNumber();
  } while (property.size < 4 && !words.empty());
  return property;
}

void ReadSetting(Words words, ShaderDefinition& shader) {
  std::string_view key = words.Next();
  if (key == "name") {
    // Takes the rest of the line, blanks inside it included, and returns early because nothing has
    // been consumed for the check at the end.
    shader.name = words.rest();
    return;
  }
  if (key == "queue") {
    shader.queue = ToInt(words.NextNumber());
  } else if (key == "blend") {
    if (words.rest() == "off") return;
    shader.state.source = NextBlendFactor(words);
    shader.state.destination = NextBlendFactor(words);
  } else if (key == "depth_write") {
    shader.state.depth_write = words.NextOf<bool>({"off", "on"});
  } else if (key == "depth_test") {
    shader.state.depth_test =
        words.NextOf<DepthTest>({"Less", "LessEqual", "Equal", "Greater", "Always"});
  } else if (key == "cull") {
    shader.state.cull = words.NextOf<CullMode>({"off", "back", "front"});
  } else if (key == "property") {
    shader.properties.push_back(ReadProperty(words));
  } else if (key == "texture") {
    if (shader.samplers.size() == kMaxSamplers) throw FormatError("too many textures");
    // Braces evaluate from left to right, so the name is read before the colour; arguments of an
    // ordinary call would have no such order.
    shader.samplers.push_back({std::string(words.Next()), words.NextOf<bool>({"black", "white"})});
  } else {
    throw FormatError(fmt::format("\"{}\" is not a setting", key));
  }
  if (!words.empty()) throw FormatError(fmt::format("\"{}\" is left over", words.rest()));
}

}  // namespace

// Lines before the first section header are settings; from there on each line is code of the
// current stage until the next header. Settings are therefore not recognized below a header.
ShaderDefinition ShaderDefinition::Parse(std::string_view text) {
  ShaderDefinition shader;
  Stage* stage = nullptr;
  int number = 0;
  for (const std::string& line : Split(WithoutByteOrderMark(text), '\n')) {
    ++number;
    Words words(line);
    if (words.rest() == "#vertex" || words.rest() == "#fragment") {
      stage = words.rest() == "#vertex" ? &shader.vertex : &shader.fragment;
      *stage = {"", number + 1};
    } else if (stage) {
      stage->code += line + '\n';
    } else if (!words.empty()) {
      try {
        ReadSetting(words, shader);
      } catch (const FormatError& failure) {
        // `ReadSetting` does not know where it is in the file, so the line number is put in front
        // here.
        throw FormatError(fmt::format("line {}: {}", number, failure.what()));
      }
    }
  }
  if (shader.name.empty()) throw FormatError("the shader has no name");
  // A header on the very first line already gives 2, so 0 can only mean that there was none.
  // "#vertex" may be absent, and its `first_line` then stays 0.
  if (shader.fragment.first_line == 0) throw FormatError("the shader has no #fragment section");
  return shader;
}

}  // namespace skiff
