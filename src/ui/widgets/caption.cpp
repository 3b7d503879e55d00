#include "ui/widgets/caption.h"

#include <algorithm>

#include "engine/base/text.h"
#include "toolkit/text/ui_label.h"

namespace skiff::Caption {

// Asked in every frame, so it counts the first bytes of characters rather than decode them.
int Length(const UILabel& label) {
  return int(std::ranges::count_if(label.text(), [](char byte) { return (byte & 0xC0) != 0x80; }));
}

void RemoveSpaces(UILabel& label) {
  if (Contains(label.text(), " ")) label.SetText(ReplaceAll(label.text(), " ", ""));
}

}  // namespace skiff::Caption
