// Tells the scripts which effects each quality level of an item shows. Setting a length keeps the
// first entries and adds empty ones; a negative one throws.
#pragma once

#include "scene/effects/anim_effect.h"

namespace skiff {

struct QualityEffectInfo : Shared {
  int RefLength() const { return int(refStars.size()); }
  void SetRefLength(int length) { refStars.resize(CheckedLength(length)); }
  int EffectLength() const { return int(effects.size()); }
  void SetEffectLength(int length) { ResizeRecords(effects, length); }

  int star = 0;
  std::vector<int> refStars;
  RecordList<AnimEffectInfo> effects;
};

class QualityEffect final : public Component {
 public:
  int Length() const { return int(effectArray.size()); }
  void SetLength(int length) { ResizeRecords(effectArray, length); }

  RecordList<QualityEffectInfo> effectArray;
};

}  // namespace skiff
