// The base of image effects that are given a shader and make their material themselves.
#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace skiff {

class PostEffectBase : public Component {
 public:
  // Made on first use. Null without a shader that the device supports.
  Material* material();

  Ref<Shader> shader;

 protected:
  void OnDestroy() override { Destroy(material_); }

 private:
  Ref<Material> material_;
};

}  // namespace skiff
