// The scene's table of colour short codes: "#A" to "#Z" in a label's text. Until one has started,
// and after it is destroyed, no "#" code is markup.
#pragma once

#include <map>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace skiff {

class ColorShortText : public Component {
 public:
  static constexpr Color kNoColor{0, 0, 0, 0};

  // The one that started last, or null.
  static ColorShortText* Instance();

  // Entry i belongs to the letter 'A' + i. One left at `kNoColor` gives no code.
  std::vector<Color> colorArray = std::vector<Color>(26, kNoColor);
  // Filled at the start.
  std::map<char32_t, Color> colors;

 private:
  void OnStart() override;
  void OnDestroy() override;
};

}  // namespace skiff
