/*
 * Draws small scenes and checks the pixels that come out. Cameras, patches and materials are set
 * up first, then NextPicture gives the frame as a picture to count colours in or to sample. In the
 * flat tests a world unit is a pixel of a 64 by 64 screen, with y counted from the bottom and
 * smaller z nearer to the camera. Expected counts are therefore plain areas.
 */
#include <filesystem>

#include "engine/base/files.h"
#include "engine/content/object_template.h"
#include "engine/render/graphics.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/stage.h"
#include "engine/window/display.h"

namespace skiff {
namespace {

using PixelTest = StageTest;

TEST_F(PixelTest, OpaqueThingsHideWhatIsBehindAndTransparentOnesBlendBackToFront) {
  FlatCamera().background_color = kBlue;
  // The early queue draws red before green. Green lies behind it and overlaps it, so the full
  // count of red below shows that depth is tested and not just the drawing order.
  Patch({0, 0, 32, 32}, Paint(kRed), -2).OwnMaterial()->SetRenderQueue(1000);
  Patch({16, 16, 32, 32}, Paint(kGreen), 0);
  Patch({0, 40, 64, 24}, Paint({1, 1, 1, 0.5f}, "Unlit/Transparent"), -4);
  // Black is added last but is further away than the half-clear white, so it has to be drawn
  // first. Seen through the white it gives 0.5; in the other order it would stay black.
  Patch({0, 56, 64, 8}, Paint({0, 0, 0, 1}, "Unlit/Transparent"), -3);
  Patch({56, 0, 8, 8}, Paint({1, 0, 0, 0.5f}, "Effects/Additive"));

  Picture picture = NextPicture();
  EXPECT_EQ(picture.Count(kRed), 32 * 32);
  EXPECT_THAT(picture.At(36, 36), IsColor(kGreen));
  EXPECT_THAT(picture.At(36, 44), IsColor({0.5f, 1, 0.5f}));
  EXPECT_THAT(picture.At(36, 60), IsColor({0.5f, 0.5f, 0.5f}));
  // Half-clear red adds 0.5 to the red channel and leaves the blue background at full strength.
  EXPECT_THAT(picture.At(60, 4), IsColor({0.5f, 0, 1}));
}

TEST_F(PixelTest, BackFacesAreCulledButMirroredOnesAreNot) {
  FlatCamera();
  Patch({0, 0, 32, 64}, Paint(kRed)).transform().SetEulerAngles({0, 180, 0});
  // A negative scale reverses the winding of the triangles. Culling has to allow for that, or the
  // patch would vanish like the turned one.
  Patch({32, 0, 32, 64}, Paint(kGreen)).transform().SetLocalScale({-32, 64, 1});
  Picture picture = NextPicture();
  EXPECT_EQ(picture.Count(kRed), 0);
  EXPECT_EQ(picture.Count(kGreen), 32 * 64);
}

TEST_F(PixelTest, CamerasKeepToTheirLayersRectanglesAndClearFlags) {
  Camera& inset = FlatCamera();
  inset.depth = 2;
  // The rectangle runs past the screen's edge and is cut there: 0.75 * 64 = 48 leaves 16 by 16
  // pixels.
  inset.rect = {0.75f, 0.75f, 0.5f, 0.5f};
  // With no layers to draw, the inset shows its background alone.
  inset.culling_mask = 0;
  inset.background_color = kWhite;
  Camera& overlay = FlatCamera();
  overlay.depth = 1;
  overlay.culling_mask = 1 << 31;
  // Clearing depth but not colour keeps the red picture, and lets the green patch at z = 5 appear
  // over the red one at z = 0.
  overlay.clear_flags = CameraClearFlags::Depth;
  // This camera is made last but has the lowest depth, so it draws first.
  FlatCamera().culling_mask = 1;
  Patch({0, 0, 64, 64}, Paint(kRed), 0);
  Patch({0, 0, 8, 8}, Paint(kGreen), 5).object().SetLayer(31);

  Picture picture = NextPicture();
  EXPECT_EQ(picture.Count(kGreen, Rect{0, 0, 8, 8}), 64);
  EXPECT_EQ(picture.Count(kWhite, Rect{48, 48, 16, 16}), 256);
  EXPECT_EQ(picture.Count(kRed), 64 * 64 - 64 - 256);

  // Without the clearing, the depth left by the red patch hides the green one.
  overlay.clear_flags = CameraClearFlags::Nothing;
  EXPECT_EQ(NextPicture().Count(kGreen), 0);
}

TEST_F(PixelTest, ChangesToTexturesAndMeshesShowInTheNextFrame) {
  FlatCamera();
  auto& glyphs = Create<Texture>(3, 2, PixelFormat::Alpha8);
  glyphs.filter_mode = FilterMode::Point;
  glyphs.SetPixel(0, 0, kWhite);
  Material& ink = Paint(kRed, "Unlit/Transparent");
  ink.SetMainTexture(&glyphs);
  MeshRenderer& patch = Patch({0, 0, 48, 64}, ink);
  // The texture supplies the alpha and the material the colour. Three by two texels over 48 by 64
  // pixels make each texel 16 by 32.
  EXPECT_EQ(NextPicture().Count(kRed, Rect{0, 0, 16, 32}), 16 * 32);

  glyphs.SetPixel(2, 1, kWhite);
  EXPECT_THAT(NextPicture().At(40, 48), IsColor(kRed));

  // Resizing keeps the texels already set. With four rows each is 16 high, so texel (2, 1) now
  // covers y from 16 to 32.
  glyphs.Resize(3, 4);
  Picture grown = NextPicture();
  EXPECT_EQ(grown.Count(kRed), 2 * 16 * 16);
  EXPECT_THAT(grown.At(40, 24), IsColor(kRed));

  glyphs.wrap_mode = TextureWrapMode::Repeat;
  // Six texels now span the patch at 8 pixels each. The pixel at x = 28 falls in the fourth, which
  // wraps round to the first; clamped, it would show the clear third one.
  ink.SetTextureScale("_MainTex", {2, 1});
  EXPECT_THAT(NextPicture().At(28, 8), IsColor(kRed));

  // The quad has four vertices and takes one colour for each, which multiplies the material's.
  patch.mesh->Edit().colors.assign(4, {0.5f, 1, 1, 1});
  EXPECT_THAT(NextPicture().At(28, 8), IsColor({0.5f, 0, 0}));
}

TEST_F(PixelTest, RenderTexturesHoldWhatACameraOrABlitDrew) {
  Display::OpenOffScreen();
  auto& mirror = Create<RenderTexture>(16, 16);
  Camera& painter = FlatCamera();
  painter.target_texture = &mirror;
  // The lower depth makes the painter draw before the main camera, so the mirror is filled by the
  // time the glass shows it.
  painter.depth = -1;
  painter.background_color = kBlue;
  Patch({0, 0, 32, 32}, Paint(kRed));
  Material& glass = Paint(kWhite);
  glass.SetMainTexture(&mirror);
  // The painter sees this one too, and must not sample what it is drawing into.
  Patch({32, 32, 32, 32}, glass);
  FlatCamera();

  Picture picture = NextPicture();
  // The mirror holds the whole view, with red in its lower left quarter. On the 32 pixel glass
  // that quarter covers 16 by 16 pixels from (32, 32), and blue surrounds it.
  EXPECT_THAT(picture.At(36, 36), IsColor(kRed));
  EXPECT_THAT(picture.At(60, 36), IsColor(kBlue));

  // Source and target are the same texture here, so the blit must read the old contents while it
  // writes the new: red times 0.5 gives 0.5.
  Graphics::Blit(mirror, mirror, &Paint({0.5f, 1, 1}, "Image/Blit"));
  EXPECT_THAT(TakePicture(mirror).At(2, 2), IsColor({0.5f, 0, 0}));
}

TEST_F(PixelTest, EffectsAreCutAtTheirClipRange) {
  FlatCamera();
  Material& smoke = Paint(kRed, "Effects/Alpha Blended");
  // The range gives the left, bottom, right and top edges on a screen that runs from -1 to 1. Left
  // is (-0.5 + 1) / 2 * 64 = 16 and top is (0.5 + 1) / 2 * 64 = 48.
  smoke.SetVector("_ClipRange", {-0.5f, 0, 1, 0.5f});
  Patch({0, 0, 64, 64}, smoke);
  Picture picture = NextPicture();
  EXPECT_EQ(picture.Count(kRed), 48 * 16);
  // The same count inside the rectangle as on the whole screen means that no red lies outside it.
  EXPECT_EQ(picture.Count(kRed, Rect{16, 32, 48, 16}), 48 * 16);
}

TEST_F(PixelTest, BrokenContentIsNamedAndStillDrawn) {
  FlatCamera();
  Shader& broken = Shader::Load("name Test/Broken\n#fragment\n\nvoid main() { nonsense; }");
  Patch({0, 0, 32, 64}, Create<Material>(&broken));
  package.Write("resources/Cut.png", Image(4, 4).EncodePng().substr(0, 40));
  package.Write("resources/Wall.mat", R"({"shader": "Unlit/Texture",
      "properties": {"_Color": "#00FF00", "_MainTex": {"asset": "Cut.png"}}})");
  // The image is cut after 40 bytes. The material still loads and draws in its own colour, as if
  // the texture were white.
  Patch({32, 0, 32, 64}, *Resources::Load<Material>("Wall"));
  EXPECT_TRUE(TakeError("Cut.png"));

  // Two frames are drawn so that the count of messages below can show that the failure is not
  // reported again in each frame.
  NextPicture();
  Picture picture = NextPicture();
  EXPECT_EQ(picture.Count(kMagenta), 32 * 64);
  EXPECT_EQ(picture.Count(kGreen), 32 * 64);
  EXPECT_FALSE(broken.IsSupported());
  EXPECT_EQ(CountLogged("does not compile"), 1);
  EXPECT_TRUE(TakeError("\"Test/Broken\" does not compile: 0:4"));
}

TEST_F(PixelTest, EveryBuiltInShaderCompiles) {
  // Shaders can be compiled only with a graphics device, so it has to be open before IsSupported
  // is asked.
  Display::OpenOffScreen();
  int count = 0;
  for (const auto& file :
       std::filesystem::recursive_directory_iterator(package / "resources/Shaders")) {
    if (file.path().extension() != ".shader") continue;
    Shader* shader = Shader::Find(ShaderDefinition::Parse(ReadFile(file.path())).name);
    EXPECT_TRUE(shader && shader->IsSupported()) << file.path();
    ++count;
  }
  // An empty folder would otherwise let the test pass without having checked a shader.
  EXPECT_GT(count, 0);
}

TEST_F(PixelTest, ASkinnedMeshFromATemplateFollowsItsBones) {
  FlatCamera();
  package.Write("resources/Flag.mesh", R"({
      "positions": [0,0,0, 0,16,0, 16,16,0, 16,0,0], "subMeshes": [[0,1,2, 2,3,0]],
      "boneIndices": [0,0,0,0, 0,0,0,0, 0,1,0,0, 0,1,0,0],
      "boneWeights": [1,0,0,0, 1,0,0,0, 0.5,0.5,0,0, 0.5,0.5,0,0],
      "bindPoses": [1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,0,1,  1,0,0,0, 0,1,0,0, 0,0,1,0, -16,0,0,1]})");
  package.Write("resources/Red.mat",
                R"({"shader": "Unlit/Texture", "properties": {"_Color": [1, 0, 0]}})");
  package.Write("resources/Flag.prefab", R"({"name": "Flag", "position": [8, 8, 0],
      "components": [{"type": "SkinnedMeshRenderer", "sharedMesh": {"asset": "Flag.mesh"},
                      "sharedMaterial": {"asset": "Red.mat"},
                      "bones": [{"ref": "Pole"}, {"ref": "Pole/Tip"}]}],
      "children": [{"name": "Pole", "children": [{"name": "Tip", "position": [16, 0, 0]}]}]})");
  SceneObject& flag = Instantiate(*Resources::Load<SceneObject>("Flag.prefab"));
  // The second bind pose moves x by -16, which cancels the Tip's place at 16. At rest the mesh
  // therefore keeps the shape in its file, moved to (8, 8).
  EXPECT_EQ(NextPicture().Count(kRed, Rect{8, 8, 16, 16}), 16 * 16);

  // The Tip moves 32 to the right. The two right vertices follow it with half their weight, so
  // they move 16 and the flag becomes 32 wide.
  flag.transform().Find("Pole/Tip")->SetLocalPosition({48, 0, 0});
  Picture picture = NextPicture();
  EXPECT_EQ(picture.Count(kRed), 32 * 16);
  // The bounds must follow the bones too: 8 + 32 = 40 and 8 + 16 = 24.
  EXPECT_THAT(flag.GetComponent<Renderer>()->bounds().max(), IsNear({40, 24, 0}));
}

TEST_F(PixelTest, ALitSceneStandsWhereTheCameraSaysItDoes) {
  Host::Current().screen.width = 480;
  Host::Current().screen.height = 270;
  auto& camera = SceneObject::New("Camera").AddComponent<Camera>();
  camera.field_of_view = 40;
  camera.background_color = {0.5f, 0.7f, 1};
  camera.transform().SetPosition({-1, 3.5f, -6});
  camera.transform().LookAt({0, 0.5f, 0});
  Shape(PrimitiveType::Plane, {0, 0, 0}, Paint(kWhite, "Lit/Simple"))
      .transform()
      .SetLocalScale({8, 1, 6});
  Shape(PrimitiveType::Box, {-2, 0.5f, 0}, Paint(kRed, "Lit/Simple"));
  Shape(PrimitiveType::Sphere, {0, 0.5f, 0}, Paint(kGreen, "Lit/Simple"));
  Material& skin = Paint(kBlue, "Lit/Model");
  skin.SetFloat("_Outline", 0.35f);
  // Both materials draw the same capsule, the second one as its shadow on the ground.
  Shape(PrimitiveType::Capsule, {2, 1, 0}, skin)
      .SetMaterials({&skin, &Create<Material>(Shader::Find("Lit/Shadow"))});

  Picture picture = NextPicture();
  // Finds the pixel through the camera's own conversion, so a disagreement between that and the
  // drawing shows up as a wrong colour.
  auto seen_at = [&](Vector3 world) {
    Vector3 screen = camera.WorldToScreenPoint(world);
    return picture.At(int(screen.x), int(screen.y));
  };
  EXPECT_THAT(seen_at({-2, 1, 0}), IsColor({0.88f, 0, 0}));
  EXPECT_THAT(seen_at({-2, 0.5f, -0.5f}), IsColor({0.67f, 0, 0}));
  // The point is the sphere's centre, and the pixel shows the surface in front of it. Shading
  // varies over round shapes, hence the wider tolerance.
  EXPECT_THAT(seen_at({0, 0.5f, 0}), IsColor({0, 0.9f, 0}, 0.1f));
  EXPECT_THAT(seen_at({2, 1, 0}), IsColor({0, 0, 0.8f}, 0.15f));
  // The first point lies in the capsule's shadow and the second on open ground.
  EXPECT_LT(seen_at({3, 0, 0.6f}).r, seen_at({3, 0, -2}).r - 0.2f);
}

TEST_F(PixelTest, AHeadlessRunCanSaveItsLastFrame) {
  // The background's alpha is 0, yet the saved pixel is compared with plain blue.
  FlatCamera().background_color = {0, 0, 1, 0};
  Patch({0, 48, 64, 16}, Paint(kRed));
  Step(3);
  EXPECT_EQ(Host::Current().graphics_version, "");

  // The test does not create the folder "shots"; saving has to do that.
  Display::SaveScreenshot(data / "shots/last.png");
  Image saved = Image::Decode(ReadFile(data / "shots/last.png"));
  EXPECT_THAT(saved.GetPixel(0, 63), IsColor(kRed));
  EXPECT_THAT(saved.GetPixel(0, 0), IsColor(kBlue));
  EXPECT_THAT(Host::Current().graphics_version, testing::HasSubstr("OpenGL ES 3"));
}

}  // namespace
}  // namespace skiff
