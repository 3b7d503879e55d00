// Swings its object to and fro along one local axis, on scaled time.
#pragma once

#include "engine/scene/component.h"

namespace skiff {

class EffectShaker final : public Component {
 public:
  enum class Dir { None = 1, Horizontal = 2, Vertical = 3, Straight = 4 };

  // Swings about the place where the object is now. A shake that is under way goes on too.
  void Begin(Dir dir, float power, float period, float duration);

  Dir m_Dir = Dir::None;  // any other than None begins a shake in the first frame
  float m_Power = 0;
  float m_Period = 0;
  float m_Duration = 0;  // over which it dies down; with 0 or less it never ends

 protected:
  void OnStart() override;

 private:
  Routine Shake();
};

}  // namespace skiff
