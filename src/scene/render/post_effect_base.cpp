/*
 * Makes the effect's material on first use and gives it the current shader on each call.
 */
#include "scene/render/post_effect_base.h"

namespace skiff {

Material* PostEffectBase::material() {
  if (!shader || !shader->IsSupported()) return nullptr;
  if (!material_) material_ = &Create<Material>(shader);
  material_->SetShader(shader);
  return material_;
}

}  // namespace skiff
