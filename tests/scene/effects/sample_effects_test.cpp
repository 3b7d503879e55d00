/*
 * Loads the sample game's own effects and model through Resources and checks how they look and
 * move. The fixture copies the asset folders into the host's package and sets up a 640 by 360
 * screen with a camera before each test. The checks are loose on purpose where particles are
 * involved, with pixel counts and colour tolerances, and exact to a small tolerance for the
 * animated pose.
 */
#include <filesystem>

#include "engine/animation/animator.h"
#include "engine/content/object_template.h"
#include "engine/effects/particle_system.h"
#include "engine/render/stage.h"
#include "scene/effects/connect_effect.h"
#include "support/paths.h"

namespace skiff {
namespace {

class SampleEffectsTest : public StageTest {
 protected:
  static constexpr Color kNavy{0.1f, 0.2f, 0.35f};

  SampleEffectsTest() {
    for (std::string folder : {"/Effect", "/Model"}) {
      std::filesystem::copy(SourcePath("sample/game/assets") + folder,
                            Host::Current().package_folder + "/resources" + folder,
                            std::filesystem::copy_options::recursive);
    }
    Host::Current().screen.width = 640;
    Host::Current().screen.height = 360;
    camera.background_color = kNavy;
    camera.transform().SetPosition({0, 5, -7});
    camera.transform().LookAt({0, 1, 0});
  }

  static SceneObject& Show(const std::string& path) {
    return Instantiate(*Resources::Load<SceneObject>(path));
  }

  // Members are initialised before the constructor's body runs, so the body can already place this
  // camera although it is declared further down.
  Camera& camera = SceneObject::New("Camera").AddComponent<Camera>();
};

TEST_F(SampleEffectsTest, TheBeamTilesAndTheSparksFlyAndEnd) {
  Transform& lamp = SceneObject::New("Lamp").transform();
  lamp.SetPosition({-6, 3, 2});
  SceneObject& sparks = Show("Effect/Sparks");
  sparks.transform().SetPosition({3, 0, 0});
  SceneObject& beam = Show("Effect/Beam");
  beam.GetComponent<ConnectEffect>()->Set(&sparks.transform(), &lamp, 0, 0, true, 0.5f, 0.3f, {});
  StepFor(0.6);

  Picture picture = TakePicture();
  // The beam's position is projected to the screen so that the sampled pixel follows the camera
  // set up by the fixture.
  Vector3 middle = camera.WorldToScreenPoint(beam.transform().position());
  EXPECT_THAT(picture.At(int(middle.x), int(middle.y)), IsColor(kWhite, 0.25f));
  EXPECT_EQ(beam.GetComponent<Renderer>()->shared_material()->main_texture()->wrap_mode,
            TextureWrapMode::Repeat);
  // Sparks have no fixed place, so it is enough that more than 200 pixels of this region differ
  // from the background.
  EXPECT_LT(picture.Count(kNavy, {360, 180, 200, 100}), 200 * 100 - 200);
  StepFor(2);
  EXPECT_FALSE(sparks.GetComponent<ParticleSystem>()->is_playing());
}

TEST_F(SampleEffectsTest, TheActorBobsAsItWalksAndStandsStraightAfterwards) {
  auto& animator = SceneObject::New("Actor").AddComponent<Animator>();
  Transform& body = SceneObject::New("Body", &animator.transform()).transform();
  animator.SetController(Resources::Load<AnimatorController>("Model/Actor/Actor"));
  ASSERT_TRUE(animator.Play("Walk"));
  StepFor(1.125);
  EXPECT_THAT(body.local_position(), IsNear({0, 0.15f, 0}));
  ASSERT_TRUE(animator.Play("Idle"));
  Step();
  // Transforming a point one unit up tests position and tilt together: an offset or a lean left
  // over from Walk would move it.
  EXPECT_THAT(body.TransformPoint(kUp), IsNear(kUp));
}

}  // namespace
}  // namespace skiff
