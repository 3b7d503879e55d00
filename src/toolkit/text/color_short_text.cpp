/*
 * Publishes the started component as the current table of codes, and raises the shared text
 * revision when a table is filled or goes away.
 */
#include "toolkit/text/color_short_text.h"

#include "engine/base/slot.h"
#include "toolkit/text/text_events.h"

namespace skiff {

ColorShortText* ColorShortText::Instance() { return Slot<Ref<ColorShortText>>(); }

void ColorShortText::OnStart() {
  Slot<Ref<ColorShortText>>() = this;
  for (size_t i = 0; i < colorArray.size(); ++i) {
    if (colorArray[i] != kNoColor) colors[char32_t('A' + i)] = colorArray[i];
  }
  ++TextEvents().revision;
}

void ColorShortText::OnDestroy() { ++TextEvents().revision; }

}  // namespace skiff
