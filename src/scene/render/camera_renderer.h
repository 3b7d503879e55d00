// Sends the image of the camera beside it through a material, and ramps one of that material's
// float properties.
#pragma once

#include <string>

#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace skiff {

class CameraRenderer final : public Component, public ImageEffect {
 public:
  // On a copy of the source's object that stands under `parent`, where the source stands.
  static CameraRenderer& InstantiateFromCamera(Camera& source, Material* material,
                                               Transform* parent);
  static CameraRenderer& InstantiateFromCamera(Camera& source, Material* material, int culling_mask,
                                               Transform* parent);
  static CameraRenderer& InstantiateFromCamera(Camera& source, Material* material, int culling_mask,
                                               float depth_add, Transform* parent);
  static CameraRenderer& InstantiateFromCamera(Camera& source, Material* material, int culling_mask,
                                               float depth_add, CameraClearFlags clear_flags,
                                               Transform* parent);

  // Switches the camera too.
  void SetEnabledWithCamera(bool state);

  // Each replaces the running ramp, and does nothing without a material. The first value written is
  // one frame's step past `begin`; with no duration it is `end`.
  void StartPropertySet(std::string key, float begin, float end, float duration,
                        bool ignore_time_scale);
  void StartPropertyGrow(std::string key, float begin, float end, float duration,
                         bool ignore_time_scale);
  void StartPropertyReduce(std::string key, float begin, float end, float duration,
                           bool ignore_time_scale);

  void OnRenderImage(RenderTexture& source, RenderTexture& destination) override;

  Ref<Material> material;
  Ref<Camera> camera;  // the one beside it, unless set

 protected:
  void OnStart() override;

 private:
  struct Ramp {
    std::string key;
    float begin;
    float end;
    float duration;
    bool ignore_time_scale;
    int direction;  // 1 up, -1 down
  };

  Camera* FindCamera();
  void StartRamp(Ramp ramp);
  Routine RunRamp(Ramp ramp);

  RoutineId ramp_;
};

}  // namespace skiff
