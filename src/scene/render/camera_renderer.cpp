/*
 * Copies a camera's object, draws the copy's image through a material and animates one float
 * property of that material. The `InstantiateFromCamera` overloads fill in defaults and pass on to
 * the fullest one, which does the work. The three property starters differ only in the direction
 * they put in a `Ramp`; `StartRamp` then replaces the running routine, whose id is kept in
 * `ramp_`, by a new `RunRamp`.
 */
#include "scene/render/camera_renderer.h"

#include "engine/content/object_template.h"
#include "engine/game_time.h"
#include "engine/render/graphics.h"

namespace skiff {

CameraRenderer& CameraRenderer::InstantiateFromCamera(Camera& source, Material* material,
                                                      Transform* parent) {
  return InstantiateFromCamera(source, material, source.culling_mask, parent);
}

CameraRenderer& CameraRenderer::InstantiateFromCamera(Camera& source, Material* material,
                                                      int culling_mask, Transform* parent) {
  return InstantiateFromCamera(source, material, culling_mask, 0, parent);
}

CameraRenderer& CameraRenderer::InstantiateFromCamera(Camera& source, Material* material,
                                                      int culling_mask, float depth_add,
                                                      Transform* parent) {
  return InstantiateFromCamera(source, material, culling_mask, depth_add, source.clear_flags,
                               parent);
}

CameraRenderer& CameraRenderer::InstantiateFromCamera(Camera& source, Material* material,
                                                      int culling_mask, float depth_add,
                                                      CameraClearFlags clear_flags,
                                                      Transform* parent) {
  // The copy is made beside the source, with the same parent, and moved only afterwards, so that
  // it starts out in the source's place.
  SceneObject& clone = Instantiate(source.object(), source.transform().parent());
  clone.transform().SetParent(parent);
  Camera& camera = clone.GetOrAddComponent<Camera>();
  camera.culling_mask = culling_mask;
  // Relative to the depth copied from the source: 2 with a `depth_add` of 1 gives 3.
  camera.depth += depth_add;
  camera.clear_flags = clear_flags;

  auto& renderer = clone.AddComponent<CameraRenderer>();
  renderer.camera = &camera;
  renderer.material = material;
  return renderer;
}

void CameraRenderer::SetEnabledWithCamera(bool state) {
  SetEnabled(state);
  if (FindCamera()) camera->SetEnabled(state);
}

void CameraRenderer::StartPropertySet(std::string key, float begin, float end, float duration,
                                      bool ignore_time_scale) {
  StartRamp({std::move(key), begin, end, duration, ignore_time_scale, begin < end ? 1 : -1});
}

void CameraRenderer::StartPropertyGrow(std::string key, float begin, float end, float duration,
                                       bool ignore_time_scale) {
  // The direction is fixed at 1 whatever the bounds are, so a grow from 1 to 0 counts as finished
  // at once and writes nothing. `StartPropertySet` picks the direction from the bounds instead.
  StartRamp({std::move(key), begin, end, duration, ignore_time_scale, 1});
}

void CameraRenderer::StartPropertyReduce(std::string key, float begin, float end, float duration,
                                         bool ignore_time_scale) {
  StartRamp({std::move(key), begin, end, duration, ignore_time_scale, -1});
}

void CameraRenderer::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
  Graphics::Blit(source, destination, material);
}

void CameraRenderer::OnStart() {
  if (FindCamera()) camera->depth_texture = true;
}

// Looks the camera up only while none is set, and keeps the result. It can still return null, so
// callers test it.
Camera* CameraRenderer::FindCamera() {
  if (!camera) camera = object().GetComponent<Camera>();
  return camera;
}

void CameraRenderer::StartRamp(Ramp ramp) {
  if (!material) return;
  // Stopped in the case without a duration too; otherwise the old routine would overwrite the end
  // value in the next frame.
  ramp_.Stop();
  if (ramp.duration > 0) {
    ramp_ = StartRoutine(RunRamp(std::move(ramp)));
  } else {
    material->SetFloat(ramp.key, ramp.end);
  }
}

Routine CameraRenderer::RunRamp(Ramp ramp) {
  double rate = (double(ramp.end) - ramp.begin) / ramp.duration;
  // Multiplying by the direction lets one test serve both ways: going down from 1 to 0, a value of
  // 0.25 gives (0 - 0.25) * -1, which is above 0, so the ramp goes on.
  auto short_of_end = [&](double value) { return (ramp.end - value) * ramp.direction > 0; };
  for (double value = ramp.begin; short_of_end(value) && material;) {
    value += (ramp.ignore_time_scale ? Time::UnscaledDelta() : Time::Delta()) * rate;
    // The last step writes `end` itself, not a value beyond it. From 0 to 1 in 2 seconds with
    // frames of 0.6 seconds, the writes are 0.3, 0.6, 0.9 and then 1 instead of 1.2. The loop also
    // ends when the material is destroyed.
    material->SetFloat(ramp.key, short_of_end(value) ? float(value) : ramp.end);
    co_await NextFrame();
  }
}

}  // namespace skiff
