#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/scene/scene_object.h"
#include "figures/figure.h"

namespace skiff {
namespace {

// In rows of 100, two units apart.
template <class T>
std::vector<T*> Field(int count) {
  std::vector<T*> field;
  for (int i = 0; i < count; ++i) {
    field.push_back(&SceneObject::New("Item").AddComponent<T>());
    field.back()->transform().SetPosition({i % 100 * 2 - 100, i / 100 * 2, 200});
  }
  return field;
}

const Figure kSteadyFrame("allocations in 10 frames of 1,000 renderers", AtMost(0), [] {
  Engine engine;
  SceneObject::New("Camera").AddComponent<Camera>();
  auto& mesh = Create<Mesh>(MakePrimitive(PrimitiveType::Box));
  auto& material = Create<Material>();
  for (MeshRenderer* renderer : Field<MeshRenderer>(1000)) {
    renderer->mesh = &mesh;
    renderer->SetMaterial(&material);
    renderer->on_will_render = [&](Camera&) { material.SetFloat("_ALongPropertyName", 1); };
  }
  Input::Inject::Click({1, 1});
  auto frames = [&] {
    for (int i = 0; i < 10; ++i) engine.Step();
  };
  frames();
  return AllocationsOf(frames);
});

const Figure kRaycast("ray among 5,000 colliders / taking a point into each", AtMost(0.5), [] {
  Engine engine;
  std::vector<BoxCollider*> boxes = Field<BoxCollider>(5000);
  std::vector<RaycastHit> hits;
  return TimeRatio([&] { Physics::RaycastAll({}, kAnyDistance, kAllLayers, hits); },
                   [&] {
                     for (BoxCollider* box : boxes) Use(box->transform().InverseTransformPoint({}));
                   });
});

}  // namespace
}  // namespace skiff
