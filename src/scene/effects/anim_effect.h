// Tells the scripts which effects and sounds go with an animation.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "scene/effects/record_list.h"

namespace skiff {

struct AnimEffectInfo : Shared {
  Ref<SceneObject> gameObject;
  std::string path;
  int offset = 0;
};

class AnimEffect final : public Component {
 public:
  // Resizing keeps the first entries and adds empty ones. A negative length counts as 0.
  int EffectLength() const { return effectArray ? int(effectArray->size()) : 0; }
  void SetEffectLength(int length);
  int SoundLength() const { return soundArray ? int(soundArray->size()) : 0; }
  void SetSoundLength(int length);

  std::string animName;
  int effectLen = 0;
  std::optional<RecordList<AnimEffectInfo>> effectArray;
  int soundLen = 0;
  std::optional<RecordList<AnimEffectInfo>> soundArray;

  // Templates and clones carry these in place of the arrays, so an effect's offset and a sound's
  // object do not carry over.
  std::optional<std::vector<Ref<SceneObject>>> effectSerial1;
  std::optional<std::vector<std::string>> effectSerial2;
  std::optional<std::vector<std::string>> soundSerial1;
  std::optional<std::vector<int>> soundSerial2;

 protected:
  void OnBeforeClone() override;
  void OnLoaded() override;
};

}  // namespace skiff
