/*
 * Places, turns and stretches an object between two targets. OnFrame compares the ends, the reach
 * and the parent's yaw with those of the last placement and calls UpdatePos when they differ;
 * UpdatePos goes on to the scale and the tiling when the length has changed too. Clearing
 * placed_for_ and setting length_ to -1 make that work run again.
 */
#include "scene/effects/connect_effect.h"

#include "engine/scene/scene_object.h"
#include "scene/render/material_utils.h"

namespace skiff {

void ConnectEffect::Set(Transform* target1, Transform* target2, float height_offset1,
                        float height_offset2, bool repeat_tex, float tex_scale_factor,
                        float shoot_life, Ease shoot_ease) {
  m_Target1 = target1;
  m_Target2 = target2;
  m_HeightOffset1 = height_offset1;
  m_HeightOffset2 = height_offset2;
  m_RepeatTex = repeat_tex;
  m_TexScaleFactor = tex_scale_factor;
  length_ = -1;
  placed_for_.reset();

  // The earlier tween must end first, or it would go on writing reach_ alongside the new one.
  shooting_.Kill();
  reach_ = shoot_life > 0 ? 0 : 1;
  if (shoot_life > 0) {
    shooting_ = Tweens::Start(*this, shoot_life, [this](float reach) { reach_ = reach; },
                              {.ease = shoot_ease});
  }
}

void ConnectEffect::UpdatePos() {
  if (!m_Target1 || !m_Target2) return;
  Vector3 tip = m_Target1->position() + kUp * m_HeightOffset1;
  Vector3 root = m_Target2->position() + kUp * m_HeightOffset2;
  Vector3 direction = Normalized(tip - root);
  if (direction == Vector3(0)) return;

  float length = glm::distance(tip, root) * reach_;
  // The model reaches equally far both ways from its position. With ends 10 apart and a reach of
  // 0.5, the length is 5 and the centre lies 2.5 from the root.
  transform().SetPosition(root + direction * (length / 2));
  transform().LookAt(tip);
  if (length == length_) return;
  length_ = length;
  transform().SetLocalScale({Vector2(transform().local_scale()), length});
  UpdateTiling();
}

void ConnectEffect::UpdateTiling() {
  float repeats = m_RepeatTex ? length_ * m_TexScaleFactor : 1;
  if (materials_.empty() || !std::isfinite(repeats)) return;
  m_ScaleVec.x = repeats;
  for (Material* material : materials_) {
    if (material) material->SetTextureScale(Material::kMainTexture, m_ScaleVec);
  }
}

void ConnectEffect::OnEnable() {
  CollectMaterials();
  placed_for_.reset();
  shooting_.Complete();
}

void ConnectEffect::OnFrame() {
  // The beam's model may be attached after this component was enabled.
  if (materials_.empty() && !transform().children().empty()) {
    CollectMaterials();
    UpdateTiling();
  }
  if (!m_Target1 || !m_Target2) return;

  const Transform* parent = transform().parent();
  Situation now{m_Target1->position(), m_Target2->position(), reach_,
                parent ? parent->euler_angles().y : 0};
  // Stores the new situation and compares the old one in a single step. An empty optional equals
  // no situation, so a reset forces an update.
  if (std::exchange(placed_for_, now) != now) UpdatePos();
}

void ConnectEffect::CollectMaterials() {
  std::vector<Material*> found = Utils::GetMaterials({&object()});
  materials_.assign(found.begin(), found.end());
}

}  // namespace skiff
