/*
 * Stretches a box between two moving targets and checks its placement, length and texture tiling.
 * The box is a child of the beam object, whose z scale becomes the distance between the raised
 * targets, so its ends lie at local z -0.5 and 0.5.
 */
#include "scene/effects/connect_effect.h"

#include "engine/render/stage.h"

namespace skiff {
namespace {

class ConnectEffectTest : public StageTest {
 protected:
  ConnectEffectTest() {
    tip.SetPosition({6, 7, 0});
    root.SetPosition({0, -2, 0});
    SetGlobal("tip", tip);
    SetGlobal("root", root);
    SetGlobal("beam", beam.object().AddComponent<ConnectEffect>());
    model.transform().SetParent(&beam);
  }

  Vector2 tiling() { return model.shared_material()->GetTextureScale("_MainTex"); }

  Transform& tip = SceneObject::New("Tip").transform();
  Transform& root = SceneObject::New("Root").transform();
  Transform& beam = SceneObject::New("Beam").transform();
  Material& paint = Paint(kWhite);
  MeshRenderer& model = Shape(PrimitiveType::Box, {}, paint);
};

TEST_F(ConnectEffectTest, ItSpansItsTargetsFollowsThemAndTilesItsOwnMaterial) {
  Run("beam:Set(tip, root, 1, 2, true, 0.5, 0, 0) step()");
  // Offsets 1 and 2 lift the ends to (6, 8, 0) and (0, 0, 0). That gives length 10, the middle (3,
  // 4, 0) and 10 * 0.5 = 5 tiles.
  EXPECT_THAT(beam.position(), IsNear({3, 4, 0}));
  EXPECT_THAT(beam.forward(), IsNear({0.6f, 0.8f, 0}));
  EXPECT_THAT(beam.local_scale(), IsNear({1, 1, 10}));
  EXPECT_EQ(tiling(), Vector2(5, 1));
  EXPECT_EQ(paint.GetTextureScale("_MainTex"), Vector2(1, 1));

  tip.SetPosition({0, -1, -4});
  Step();
  EXPECT_THAT(beam.TransformPoint({0, 0, 0.5f}), IsNear({0, 0, -4}));
  EXPECT_EQ(tiling(), Vector2(2, 1));
  Run("beam:Set(tip, root, 1, 2, false, 0.5, 0, 0) step()");
  EXPECT_EQ(tiling(), Vector2(1, 1));
}

TEST_F(ConnectEffectTest, ItShootsFromTheSecondTargetAndIsWholeOnceEnabledAgain) {
  Run("beam:Set(tip, root, 1, 2, true, 1, 1, Ease.InQuad) step(33)");
  EXPECT_THAT(beam.TransformPoint({0, 0, -0.5f}), IsNear({0, 0, 0}));
  // Halfway through, `InQuad` gives 0.5 * 0.5 = 0.25, so 2.5 of the 10 units are out.
  EXPECT_THAT(beam.TransformPoint({0, 0, 0.5f}), IsNear({1.5f, 2, 0}));
  Run("beam.enabled = false beam.enabled = true step()");
  EXPECT_FLOAT_EQ(beam.local_scale().z, 10);

  // A duration of 0 must also cancel the shot still running from the first call.
  Run("beam:Set(tip, root, 1, 2, true, 1, 1, 1) beam:Set(tip, root, 1, 2, true, 1, 0, 1) step(5)");
  EXPECT_FLOAT_EQ(beam.local_scale().z, 10);
}

TEST_F(ConnectEffectTest, ItHoldsItsCourseWhenItsParentTurns) {
  Transform& parent = SceneObject::New("Caster").transform();
  beam.SetParent(&parent);
  Run("beam:Set(tip, root, 1, 2, true, 1, 0, 0) step()");
  parent.SetEulerAngles({0, 90, 0});
  Step();
  // The parent's turn of 90 degrees must not carry the end away from its target.
  EXPECT_THAT(beam.TransformPoint({0, 0, 0.5f}), IsNear({6, 8, 0}));
}

TEST_F(ConnectEffectTest, EndsThatMeetOrAreGoneMoveNothing) {
  Run("beam:Set(tip, root, 1, 2, true, 1, 0, 0) step()");
  Matrix4 placed = beam.local_to_world();
  // With its offset the tip now meets the other end at (0, 0, 0), which leaves no direction to
  // point in, so the last placement and tiling stay.
  tip.SetPosition({0, -1, 0});
  Step();
  DestroyNow(&tip.object());
  Run("step() beam:UpdatePos()");
  EXPECT_EQ(beam.local_to_world(), placed);
  EXPECT_EQ(tiling(), Vector2(10, 1));
}

}  // namespace
}  // namespace skiff
