// A fixture with a small screen, the built-in shaders and short ways to put things before a camera.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/scene/scene_object.h"
#include "support/drawing.h"
#include "support/script_test.h"

namespace skiff {

class StageTest : public ScriptTest {
 protected:
  static constexpr int kSide = 64;
  static constexpr Color kBlack{0, 0, 0}, kWhite{1, 1, 1};
  static constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kMagenta{1, 0, 1};

  StageTest() {
    Host::Current().screen.width = Host::Current().screen.height = kSide;
    UseBuiltInResources();
  }

  // In the plane z = 0 it has one unit to a pixel, and the origin at the bottom left.
  static Camera& FlatCamera(const std::string& name = "Camera") {
    auto& camera = SceneObject::New(name).AddComponent<Camera>();
    camera.orthographic = true;
    // The size is half the height of the view: 64 / 2 = 32 units above and below the centre, so 64
    // units fill 64 pixels.
    camera.orthographic_size = kSide / 2;
    camera.near_clip = 0;
    camera.far_clip = 100;
    // Centring on (32, 32) puts the view over 0 to 64 both ways. From z = -50, the clip range of 0
    // to 100 takes in what lies between z = -50 and z = 50.
    camera.transform().SetPosition({kSide / 2, kSide / 2, -50});
    return camera;
  }

  // A new material is made on each call, so a later change to one leaves the others' colours
  // alone.
  static Material& Paint(Color color, std::string_view shader = "Unlit/Texture") {
    auto& material = Create<Material>(Shader::Find(shader));
    material.SetMainColor(color);
    return material;
  }

  static MeshRenderer& Shape(PrimitiveType type, Vector3 position, Material& material) {
    auto& renderer = SceneObject::New("Shape").AddComponent<MeshRenderer>();
    renderer.mesh = &Create<Mesh>(MakePrimitive(type));
    renderer.SetMaterial(&material);
    renderer.transform().SetPosition(position);
    return renderer;
  }

  // The area is given by its corner, but a quad is placed by its centre, hence the added halves:
  // {-32, 32, 128, 32} is centred on (32, 48) and covers y from 32 to 64.
  static MeshRenderer& Patch(Rect area, Material& material, float z = 0) {
    auto& renderer = Shape(PrimitiveType::Quad,
                           {area.x + area.width / 2, area.y + area.height / 2, z}, material);
    renderer.transform().SetLocalScale({area.width, area.height, 1});
    return renderer;
  }

  // The step comes first, so that the picture has whatever the test has changed since the last
  // frame.
  Picture NextPicture() {
    Step();
    return TakePicture();
  }
};

// Compares the distance between the points, not each coordinate. The lambda copies both arguments,
// as the matcher outlives this call.
inline testing::Matcher<Vector3> IsNear(Vector3 expected, float tolerance = 1e-3f) {
  return testing::Truly(
      [=](Vector3 actual) { return glm::distance(actual, expected) <= tolerance; });
}

}  // namespace skiff
