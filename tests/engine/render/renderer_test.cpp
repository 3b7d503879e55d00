/*
 * Tests what the renderers decide: the order of draws, visibility, ownership of materials, and the
 * cameras' conversion of points. For the order, each patch gets a material named by a letter, and
 * DrawOrder steps a frame and joins the names that the null device recorded. The expected order
 * can then be written as a word.
 */
#include "engine/content/object_template.h"
#include "engine/render/null/null_device.h"
#include "engine/render/stage.h"

namespace skiff {
namespace {

using testing::ElementsAre;

class RendererTest : public StageTest {
 protected:
  // The label goes on the material because that is what a recorded draw call refers to.
  static MeshRenderer& Named(const std::string& name, int queue, float z = 0) {
    Material& material = Paint(kWhite);
    material.SetName(name);
    material.SetRenderQueue(queue);
    return Patch({0, 0, 8, 8}, material, z);
  }

  std::string DrawOrder() {
    Step();
    std::string order;
    for (const auto& call : NullDevice::LastFrame()) order += call.material->name();
    return order;
  }
};

// The patches are made in the reverse of the expected order. Opaque ones come first, so c precedes
// d in spite of its order of 5. Within each group the sorting order outranks the queue: c follows
// a and b, and g follows f. After that opaque patches go from near to far (a, b) and transparent
// ones from far to near (d, e). A queue of 2600 already counts as transparent, or g would come
// before c.
TEST_F(RendererTest, DrawsOpaqueFirstThenByOrderQueueAndDistance) {
  FlatCamera();
  Named("g", 2600).sorting_order = 1;
  Named("f", 3001, 9);
  Named("e", 3000, 1);
  Named("d", 3000, 2);
  Named("c", 1000).sorting_order = 5;
  Named("b", 2000, 2);
  Named("a", 2000, 1);
  Named("behind the camera", 2000, -60);
  Named("disabled", 2000).SetEnabled(false);
  EXPECT_EQ(DrawOrder(), "abcdefg");
}

TEST_F(RendererTest, WillRenderCallbacksMayChangeOrDestroyAnything) {
  Camera& camera = FlatCamera();
  MeshRenderer& effect = Named("e", 3000);
  MeshRenderer& doomed = Named("d", 3000);
  MeshRenderer& widget = Named("w", 3001);
  widget.on_will_render = [&](Camera& drawing) {
    EXPECT_EQ(&drawing, &camera);
    // This moves e from before the widget's queue, 3001, to after it.
    effect.shared_material()->SetRenderQueue(3002);
    DestroyNow(&doomed.object());
    // The callback is still set here, so the nested render must not call it again without end. Its
    // draws do not show up in the frame's list either.
    drawing.Render();
    // The callback clears itself while it is running.
    widget.on_will_render = nullptr;
  };
  EXPECT_EQ(DrawOrder(), "we");

  // Losing the camera in the middle of its own render must end with nothing drawn.
  widget.on_will_render = [](Camera& drawing) { DestroyNow(&drawing.object()); };
  EXPECT_EQ(DrawOrder(), "");
}

TEST_F(RendererTest, AMeshWithAStrayIndexIsReportedOnceAndLeftOut) {
  FlatCamera();
  // The quad's four vertices have the indices 0 to 3, so 4 is the first one beyond them.
  Named("a", 2000).mesh->Edit().sub_meshes[0][5] = 4;
  Step();
  EXPECT_EQ(DrawOrder(), "");
  EXPECT_EQ(CountLogged("index beyond"), 1);
  EXPECT_TRUE(TakeError("index beyond"));
}

TEST_F(RendererTest, ReportsComingIntoAndLeavingView) {
  struct Watcher : Component, VisibilityListener {
    void OnVisibilityChanged(bool visible) override { heard.push_back(visible); }
    std::vector<bool> heard;
  };
  FlatCamera();
  MeshRenderer& renderer = Named("a", 2000);
  auto& watcher = renderer.object().AddComponent<Watcher>();
  Step(2);
  EXPECT_TRUE(renderer.is_visible());
  // The patch is 8 wide around its position, so at -4.5 its right edge is at -0.5, just outside
  // the view. At -3.5 half a unit is inside.
  renderer.transform().SetPosition({-4.5f, 0, 0});
  Step(2);
  renderer.transform().SetPosition({-3.5f, 0, 0});
  Step();
  // No step follows, so disabling has to report the loss of view at once.
  renderer.SetEnabled(false);
  EXPECT_THAT(watcher.heard, ElementsAre(true, false, true, false));
}

TEST_F(RendererTest, OwnMaterialsGoWithTheirRendererUnlessACloneUsesThem) {
  MeshRenderer& first = Named("Skin", 2000);
  Ref<Material> shared = first.shared_material();
  Ref<Material> own = first.OwnMaterial();
  own->SetMainColor(kRed);
  EXPECT_EQ(own->name(), "Skin(Instance)");
  // A second request returns the same copy instead of making another, and the shared material
  // keeps its white.
  EXPECT_EQ(first.OwnMaterial(), own.get());
  EXPECT_EQ(shared->color(), kWhite);

  auto& second = *Instantiate(first.object()).GetComponent<MeshRenderer>();
  Destroy(&first.object());
  Step(2);
  // The clone was made with the first renderer's own material, which must outlive that renderer
  // while the clone uses it.
  ASSERT_TRUE(second.shared_material());
  Ref<Material> seconds = second.OwnMaterial();
  EXPECT_EQ(seconds->color(), kRed);

  Destroy(&second.object());
  Step(2);
  // With the last user gone its own material goes as well, but the shared one belonged to neither
  // renderer and stays.
  EXPECT_FALSE(seconds);
  EXPECT_TRUE(shared);
}

TEST_F(RendererTest, CamerasConvertPointsBothWays) {
  Host::Current().screen.width = 400;
  Host::Current().screen.height = 100;
  auto& camera = SceneObject::New("Camera").AddComponent<Camera>();
  camera.rect = {0.5f, 0, 0.5f, 1};
  camera.field_of_view = 90;
  camera.transform().SetPosition({1, 2, 3});
  camera.transform().SetEulerAngles({0, 90, 0});
  // The camera's scale must not affect the view, or distances would come out 100 times too large.
  camera.transform().SetLocalScale(Vector3(0.01f));

  // 10 ahead, where the view is 40 by 20; 10 to the right and 5 up.
  Vector3 world(11, 7, -7);
  EXPECT_THAT(camera.WorldToViewportPoint(world), IsNear({0.75f, 0.75f, 10}));
  // The view fills the right half of the screen: 200 + 0.75 * 200 = 350.
  EXPECT_THAT(camera.WorldToScreenPoint(world), IsNear({350, 75, 10}));
  EXPECT_THAT(camera.ScreenToWorldPoint({350, 75, 10}), IsNear(world));
  // The point is sqrt(10² + 10² + 5²) = 15 from the camera. The ray starts at the near plane, 0.3
  // ahead, which is 0.3 * 15 / 10 = 0.45 along this slanted line.
  EXPECT_THAT(camera.ScreenPointToRay({350, 75}).At(15 - 0.45f), IsNear(world));
  EXPECT_LT(camera.WorldToViewportPoint({-9, 2, 3}).z, 0);
  // The camera's own position has depth 0, and the division by depth must not give infinity.
  EXPECT_TRUE(IsFinite(camera.WorldToScreenPoint({1, 2, 3})));

  camera.orthographic = true;
  // The size is half the view's height, so the view is 40 by 20 at whatever distance, and x = 99
  // lands on the same pixel. The rays are parallel, so the near plane takes just 0.3 off.
  camera.orthographic_size = 10;
  EXPECT_THAT(camera.WorldToScreenPoint({99, 7, -7}), IsNear({350, 75, 98}));
  EXPECT_THAT(camera.ScreenPointToRay({350, 75}).At(10 - 0.3f), IsNear(world));
}

}  // namespace
}  // namespace skiff
