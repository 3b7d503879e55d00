// A beam between two targets. Its object is a model 1 long on its z axis, which is kept between
// them and stretched to fit; the textures below it repeat along the length.
#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"

namespace skiff {

class ConnectEffect final : public Component {
 public:
  // With a `shoot_life` above 0, the beam takes that long to grow from the second target to the
  // first.
  void Set(Transform* target1, Transform* target2, float height_offset1, float height_offset2,
           bool repeat_tex, float tex_scale_factor, float shoot_life, Ease shoot_ease);

  // Both run by themselves whenever the beam has changed. Without two ends that lie apart, the
  // beam stays as it is.
  void UpdatePos();
  void UpdateTiling();

  Ref<Transform> m_Target1;
  Ref<Transform> m_Target2;
  float m_HeightOffset1 = 0;
  float m_HeightOffset2 = 0;
  bool m_RepeatTex = true;
  float m_TexScaleFactor = 1;  // repeats for each unit of length
  Vector2 m_ScaleVec{1, 1};    // the textures' tiling: x follows the length

 protected:
  void OnEnable() override;

 private:
  // What the beam's placement depends on.
  struct Situation {
    Vector3 end1;
    Vector3 end2;
    float reach;
    float parent_yaw;

    bool operator==(const Situation&) const = default;
  };

  void OnFrame() override;
  void CollectMaterials();

  std::vector<Ref<Material>> materials_;
  std::optional<Situation> placed_for_;  // none while an update is due
  float length_ = -1;
  float reach_ = 1;  // how far it has shot, from 0 to 1
  TweenId shooting_;
};

}  // namespace skiff
