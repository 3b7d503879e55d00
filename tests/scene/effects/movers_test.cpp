/*
 * Steps components that move or turn their object and compares its transform with values worked
 * out by hand. Every test builds its object through Mover, which also rebinds the script global
 * mover, so a script reaches the object made last. Steps without a given time last 1/64 second,
 * and the expected distances rest on that.
 */
#include <set>

#include "engine/content/object_template.h"
#include "engine/render/stage.h"

#include "scene/effects/face_to_camera.h"

namespace skiff {
namespace {

class MoversTest : public StageTest {
 protected:
  static constexpr Vector3 kRest{1, 2, 3};

  // An object at `kRest`, whose one component the scripts know as `mover`.
  Transform& Mover(const std::string& component) {
    SceneObject& object =
        Instantiate(ParseTemplate(R"({"position": [1, 2, 3], "components": [)" + component + "]}"));
    SetGlobal("mover", object.components().back());
    return object.transform();
  }
};

TEST_F(MoversTest, AShakeDiesDownAndStaysWhereItsLastStepLeftIt) {
  Transform& shaken = Mover(R"({"type": "EffectShaker"})");
  Step();
  Run("mover:Begin(EffectShaker.Dir.Vertical, 2, 1, 1.125)");
  // The offset is power times the fraction of time left times a sine of period 1. After 0.25 s
  // that is 2 * (1 - 0.25 / 1.125) = 2 * 7/9. The fifth step ends at 1.25 s, past the end, where
  // the fraction is -1/9 and the sine 1, giving -2/9, and the object then stays there.
  for (float offset : {2 * 7 / 9.f, 0.f, -2 * 3 / 9.f, 0.f, -2 / 9.f, -2 / 9.f}) {
    Step(1, 0.25);
    EXPECT_THAT(shaken.local_position(), IsNear(kRest + kUp * offset));
  }
}

TEST_F(MoversTest, ATemplatesShakeBeginsByItselfAndNeedNotEnd) {
  Transform& shaken =
      Mover(R"({"type": "EffectShaker", "m_Dir": "Straight", "m_Power": 3, "m_Period": 1})");
  Step();
  // 41 quarter seconds make ten whole periods and a quarter, where the sine is at its peak.
  // Without a duration nothing fades, so the full power of 3 is expected.
  Step(41, 0.25);
  EXPECT_THAT(shaken.local_position(), IsNear(kRest + kForward * 3.f));
}

TEST_F(MoversTest, AShakeWithoutAPeriodOrADirectionMovesNothing) {
  // The first case has a valid direction and a period of 0, the others a period of 1 and
  // directions that have no effect. The exact comparison would also catch a NaN from dividing by
  // the period.
  for (std::string arguments : {"2, 5, 0, 0", "1, 5, 1, 0", "9, 5, 1, 0"}) {
    Transform& shaken = Mover(R"({"type": "EffectShaker"})");
    Run("mover:Begin(" + arguments + ")");
    Step(5);
    EXPECT_EQ(shaken.local_position(), kRest) << arguments;
  }
}

TEST_F(MoversTest, ACameraShakeSwingsWithItsPhaseAndComesToRest) {
  Transform& camera = Mover(R"({"type": "CameraShake"})");
  Step();
  // At this speed the phase is a whole number of half turns in every eighth frame.
  Run("mover:Play(1, 8 * math.pi, 2, false)");
  float widest = 0;
  // Counting starts at 2 because the frame stepped before Play is part of the phase too: the first
  // shaken frame is held to sin 45 degrees. In frames 8, 16 and so on the sine is zero, so the
  // bound shrinks to the tolerance and the camera must be at rest.
  for (int frame = 2; frame <= 64; ++frame) {
    Step();
    float offset = glm::distance(camera.local_position(), kRest);
    float swing = std::abs(std::sin(frame * glm::radians(22.5f)));
    EXPECT_LE(offset, swing * 2 * 0.2f * glm::length(Vector3(1.5f, 1.5f, 1.3f)) + 1e-4f) << frame;
    widest = std::max(widest, offset);
  }
  // The loop sets only upper bounds, which a camera that never moved would meet as well.
  EXPECT_GT(widest, 0.1f);

  // The loop has used 63 of the 64 frames in the one-second shake, so it is still playing here and
  // ends with the next step.
  Run("assert(mover.mPlaying) step() assert(not mover.mPlaying)");
  Run("mover:Play(0.5, 30, 2, true) step(40)");
  EXPECT_THAT(camera.local_position(), IsNear(kRest));
}

TEST_F(MoversTest, OnlyResetDuringACameraShakePutsTheCameraBack) {
  Transform& camera = Mover(R"({"type": "CameraShake"})");
  Run("mover:Play(1, 30, 100, false) step(3) mover:Reset() step(3)");
  EXPECT_EQ(camera.local_position(), kRest);

  Run("mover:Play(1, 30, 100, false) step(3) mover:Stop()");
  Vector3 stopped = camera.local_position();
  Run("mover:Reset() step(3)");
  EXPECT_NE(stopped, kRest);
  EXPECT_EQ(camera.local_position(), stopped);
}

TEST_F(MoversTest, APathIsFollowedStraightOrRoundItsCorners) {
  SetGlobal("camera", FlatCamera());
  // Straight legs of 32 units take a second each, hence 8 units per quarter. With 0.5 the path
  // starts halfway along the first leg and rounds the corner: (28, 4) is the middle of the
  // quadratic curve from (16, 0) to (32, 16) with (32, 0) as its control point.
  const std::pair<std::string, std::vector<Vector2>> cases[] = {
      {"0", {{0, 0}, {8, 0}, {16, 0}, {24, 0}, {32, 0}, {32, 8}, {32, 16}, {32, 24}, {32, 32}}},
      {"0.5", {{16, 0}, {28, 4}, {32, 16}, {32, 32}}}};
  for (const auto& [smooth, places] : cases) {
    Transform& flier = Mover(R"({"type": "ScreenPathMove"})");
    Run("mover:Set(camera, {{0, 0}, {32, 0}, {32, 32}}, {1, 1}, " + smooth + ")");
    for (Vector2 place : places) {
      EXPECT_THAT(flier.position(), IsNear({place, -50})) << smooth;
      Step(1, 0.25);
    }
    EXPECT_THAT(flier.position(), IsNear({32, 32, -50}));
  }
}

TEST_F(MoversTest, ABadPathChangesNothingAndANewOneTakesOver) {
  SetGlobal("camera", FlatCamera());
  Transform& flier = Mover(R"({"type": "ScreenPathMove"})");
  Run("mover:Set(camera, {{0, 0}, {64, 0}, {64, 64}}, {1, 1}, 0)");
  EXPECT_THAT(ErrorOf("mover:Set(camera, {}, {}, 0)"), testing::HasSubstr("at least one point"));
  EXPECT_THAT(ErrorOf("mover:Set(camera, {{5, 5}, {6, 6}}, {}, 0)"), testing::HasSubstr("a time"));
  // Eight frames are 1/8 second, and 64 units a second make 8 units: the first path went on as if
  // the two rejected calls had not been made.
  Step(8);
  EXPECT_THAT(flier.position(), IsNear({8, 0, -50}));

  Run("mover:Set(camera, {{5, 6}}, {}, 0.5) step(8)");
  EXPECT_THAT(flier.position(), IsNear({5, 6, -50}));
}

TEST_F(MoversTest, ARandomRotationIsDrawnAtEachEnablingWhileOpen) {
  Transform& turned = Mover(R"({"type": "RandomRotate", "minX": 30, "maxX": 30, "minY": 100,
                                "maxY": 140})");
  auto turn_again = [&] {
    Run("mover.enabled = false mover.enabled = true");
    return turned.local_euler_angles();
  };
  // Equal limits pin the pitch, while the yaw is drawn between 100 and 140. The set merges equal
  // draws, so more than one entry proves that enabling draws again.
  std::set<float> yaws;
  for (int i = 0; i < 5; ++i) {
    Vector3 angles = turn_again();
    EXPECT_NEAR(angles.x, 30, 0.01f);
    EXPECT_NEAR(angles.y, 120, 20.01f);
    yaws.insert(angles.y);
  }
  EXPECT_GT(yaws.size(), 1u);
  Run("mover.open = false");
  EXPECT_EQ(turn_again(), turn_again());
}

TEST_F(MoversTest, ABillboardTurnsWithTheMainCameraOrGivesUp) {
  Transform& alone = Mover(R"({"type": "FaceToCamera"})");
  Step();
  EXPECT_FALSE(alone.object().GetComponent<FaceToCamera>()->enabled());

  Camera& camera = FlatCamera();
  camera.is_main = true;
  Transform& along = Mover(R"({"type": "FaceToCamera"})");
  Transform& against = Mover(R"({"type": "FaceToCamera", "reverseFace": true})");
  Step();
  camera.transform().SetEulerAngles({30, 70, 10});
  // The camera was turned after the previous step, so the billboards need another frame to follow
  // it.
  Step();
  EXPECT_THAT(along.forward(), IsNear(camera.transform().forward()));
  EXPECT_THAT(against.forward(), IsNear(-camera.transform().forward()));
  EXPECT_THAT(against.up(), IsNear(camera.transform().up()));
  // The billboards lose their camera here and must get through one more frame without it.
  DestroyNow(&camera.object());
  Step();
}

}  // namespace
}  // namespace skiff
