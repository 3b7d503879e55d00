/*
 * Renders small scenes through the blur, the stacked cameras and the camera filter, and checks the
 * result by counting pixels, by reading the null device's list of draw calls or by reading
 * material values. Most scenes use flat coloured patches in front of an orthographic 64 by 64
 * view, so expected counts are plain areas. Layers decide which camera draws a patch, and camera
 * depth decides the order.
 */
#include "engine/content/object_template.h"
#include "engine/game_time.h"
#include "engine/render/null/null_device.h"
#include "engine/render/stage.h"
#include "engine/window/display.h"
#include "scene/render/attach_camera_handler.h"
#include "scene/render/camera_renderer.h"
#include "scene/render/simple_blur_effect.h"

namespace skiff {
namespace {

using CameraEffectsTest = StageTest;

TEST_F(CameraEffectsTest, TheBlurGoesToItsTextureAndLeavesTheScreenAlone) {
  Display::OpenOffScreen();
  FlatCamera().background_color = kBlue;
  package.Write("resources/Backdrop.rendertexture", R"({"width": 64, "height": 64})");
  package.Write("resources/Blurring.prefab", R"({"name": "Blurring", "position": [32, 32, -50],
      "components": [
        {"type": "Camera", "orthographic": true, "orthographicSize": 32, "depth": 1},
        {"type": "SimpleBlurEffect", "shader": {"asset": "Shaders/Image/Blur.shader"},
         "destinations": {"asset": "Backdrop.rendertexture"}, "downSample": 1, "iteration": 2}]})");
  auto& blur =
      *Instantiate(*Resources::Load<SceneObject>("Blurring")).GetComponent<SimpleBlurEffect>();
  Patch({0, 0, 32, 64}, Paint(kWhite));

  // Blue fills the half without the patch. A blur camera that painted the screen would change this
  // count.
  EXPECT_EQ(NextPicture().Count(kBlue), 32 * 64);
  // Four passes spread the edge as the binomial of 8, over texels of two pixels.
  Picture blurred = TakePicture(*blur.destinations);
  // Texel 15, the last white one, ends at 163/256 and texel 16 at 93/256. The centre of pixel 31
  // lies a quarter of the way from one to the other, which gives 0.57, and pixel 32 three
  // quarters, which gives 0.43.
  const std::pair<int, float> profile[] = {{16, 1},     {27, 0.94f}, {31, 0.57f},
                                           {32, 0.43f}, {36, 0.06f}, {48, 0}};
  for (auto [x, grey] : profile) EXPECT_THAT(blurred.At(x, 20), IsColor({grey, grey, grey})) << x;

  // So large a reduction has to stop at a single texel, which then fills the whole destination
  // with one colour.
  blur.downSample = 1000;
  Step();
  Picture one_pixel = TakePicture(*blur.destinations);
  EXPECT_EQ(one_pixel.Count(one_pixel.At(0, 0)), 64 * 64);
}

TEST_F(CameraEffectsTest, TheBlurWorksOnASixteenthAndNotAtAllWithoutAShader) {
  Host::Current().screen.width = 1920;
  Host::Current().screen.height = 1080;
  auto& blur = FlatCamera().object().AddComponent<SimpleBlurEffect>();
  blur.destinations = &Create<RenderTexture>(8, 8);
  Step();
  EXPECT_TRUE(NullDevice::LastFrame().empty());

  blur.shader = Shader::Find("Image/Blur");
  Step();
  const auto& calls = NullDevice::LastFrame();
  // Five iterations take two passes each, with one call before them and one after.
  ASSERT_EQ(calls.size(), 1 + 2 * 5 + 1u);
  Ref<RenderTexture> small = calls[1].target;
  // A sixteenth of 1080 is 67.5, which is cut to 67.
  EXPECT_EQ(std::pair(small->width(), small->height()), std::pair(120, 67));

  blur.downSample = 99;
  Step();
  Ref<RenderTexture> least = NullDevice::LastFrame().at(1).target;
  EXPECT_EQ(std::pair(least->width(), least->height()), std::pair(1, 1));

  blur.SetEnabled(false);
  Step(60);
  // A Ref tests false once its object is gone, so the working texture must have been released
  // within these 60 frames.
  EXPECT_FALSE(small);
}

TEST_F(CameraEffectsTest, AttachedCamerasStackByDepthOverOneBackground) {
  Camera& host = FlatCamera();
  // The masks split the patches up: the host draws layer 0, and the attached cameras get mask 4
  // for layer 2 and mask 2 for layer 1.
  host.culling_mask = 1 << 0;
  SetGlobal("stack", host.object().AddComponent<AttachCameraHandler>());
  // The nearer a patch, the lower its camera: only the stack can put them in this order.
  Patch({0, 0, 48, 64}, Paint(kRed), -9).object().SetLayer(1);
  Patch({0, 0, 32, 64}, Paint(kGreen), 0);
  Patch({0, 0, 16, 64}, Paint(kBlue), 9).object().SetLayer(2);
  // The second argument is the depth relative to the host. The lowest camera clears to the
  // background colour, so the host is reduced to clearing depth only. When a still lower camera is
  // added at -2, it takes over as bgCamera and the colour stays white.
  Run(R"(
    stack:SetBackgroudColor(Color(1, 1, 1, 1))
    local above = stack:NewAttachCamera(4, 1)
    local below = stack:NewAttachCamera(2, -1)
    assert(above.name == "attachCamera1" and below.name == "attachCamera2")
    assert(stack.bgCamera == below and stack.camera.clearFlags == CameraClearFlags.Depth)
    assert(stack:NewAttachCamera(0, -2) == stack.bgCamera and stack:GetBackgroundColor().g == 1))");

  Picture stacked = NextPicture();
  int x = 0;
  // Each patch starts at x = 0 and is 16 wider than the one stacked above it, so every layer shows
  // as one stripe of 16.
  for (Color stripe : {kBlue, kGreen, kRed, kWhite}) {
    EXPECT_EQ(stacked.Count(stripe, Rect{float(x), 0, 16, 64}), 16 * 64) << x;
    x += 16;
  }

  Run("stack:SetRect(Rect(0, 0, 1, 0.5)); stack:SetFieldOfView(30)");
  EXPECT_THAT(NextPicture().At(20, 60), IsColor(kGreen));
  // The stack was given a field of view of 30, and the host must keep its own.
  EXPECT_EQ(host.field_of_view, 60);
  Run("stack:SetEnabled(false)");
  Picture alone = NextPicture();
  // The red and blue layers and the white background vanish with the attached cameras.
  EXPECT_EQ(alone.Count(kGreen) + alone.Count(kBlack), 64 * 64);
}

TEST_F(CameraEffectsTest, ACameraRendererFiltersItsRectangleWithWhatLiesBeneath) {
  Camera& source = FlatCamera();
  source.culling_mask = 1;
  Patch({0, 0, 64, 32}, Paint(kRed));
  Patch({-32, 48, 128, 16}, Paint(kWhite)).object().SetLayer(3);
  SetGlobal("source", source);
  SetGlobal("holder", SceneObject::New("Holder").transform());
  SetGlobal("dim", Paint({0.5f, 0.5f, 0.5f}, "Image/Blit"));
  // Mask 8 selects layer 3, which the source does not draw. The holder is moved away first, so the
  // filter must line up with the source despite its parent's offset. The rectangle limits it to
  // the right half.
  Run(R"(
    holder.position = Vector3(100, 0, 0)
    filter = CameraRenderer.InstantiateFromCamera(source, dim, 8, 2, CameraClearFlags.Depth, holder)
    assert(filter.transform.parent == holder and filter.camera.depth == 2)
    filter.camera.rect = Rect(0.5, 0, 0.5, 1))");

  Picture picture = NextPicture();
  EXPECT_EQ(picture.Count(kRed, Rect{0, 0, 32, 32}), 32 * 32);
  EXPECT_EQ(picture.Count({0.5f, 0, 0}, Rect{32, 0, 32, 32}), 32 * 32);
  // The white patch reaches the screen only through the filter, dimmed and in the right half: 32
  // by 16 pixels.
  EXPECT_EQ(picture.Count({0.5f, 0.5f, 0.5f}), 32 * 16);

  Run("filter.material = nil");
  // Without a material the layer is still drawn, but unfiltered.
  EXPECT_EQ(NextPicture().Count(kWhite), 32 * 16);
  Run("filter:SetEnabled(false)");
  EXPECT_EQ(NextPicture().Count(kWhite), 0);
}

TEST_F(CameraEffectsTest, ACameraRenderersShaderSeesTheDepths) {
  auto& filter = FlatCamera().object().AddComponent<CameraRenderer>();
  filter.material = &Create<Material>(&Shader::Load(R"(name Test/Depth
      #fragment
      void main() { o_color = vec4(texture(u_camera_depth, v_uv).rrr, 1.0); })"));
  Patch({0, 0, 32, 64}, Paint(kRed), -25);
  Picture picture = NextPicture();
  EXPECT_THAT(picture.At(8, 8), IsColor({0.25f, 0.25f, 0.25f}));
  // Where nothing was drawn the depth is 1, hence white.
  EXPECT_THAT(picture.At(40, 8), IsColor(kWhite));
}

TEST_F(CameraEffectsTest, RampsStepWithTheFramesAndStopAtTheirEnd) {
  auto& filter = FlatCamera().object().AddComponent<CameraRenderer>();
  filter.StartPropertySet("_Grey", 0, 1, 0, false);  // no material yet
  filter.material = &Paint(kWhite, "Image/Blit");
  auto grey = [&] { return filter.material->GetFloat("_Grey"); };
  Step();

  filter.StartPropertySet("_Grey", 1, 3, 8 * kFrame, false);
  // The ramp rises by 2 over 8 frames, or 0.25 a frame, and the first of these is applied by the
  // call itself.
  EXPECT_FLOAT_EQ(grey(), 1.25f);
  Step(2);
  EXPECT_FLOAT_EQ(grey(), 1.75f);

  Time::SetScale(0);
  // This replaces the unfinished ramp and runs on unscaled time. It falls by 0.4 a frame, so it
  // stands at 0.6 after the call and 0.2 a frame later, and the next frame must stop at 0 instead
  // of -0.2.
  filter.StartPropertySet("_Grey", 1, 0, 2.5 * kFrame, true);
  Step();
  EXPECT_NEAR(grey(), 0.2f, 1e-5);
  Time::SetScale(1);
  Step(20);
  EXPECT_EQ(grey(), 0);

  // Growing from 5 down to 4 goes the wrong way and changes nothing, while a reduction lasting 0
  // seconds sets its end value at once.
  filter.StartPropertyGrow("_Grey", 5, 4, 1, false);
  Step();
  EXPECT_EQ(grey(), 0);
  filter.StartPropertyReduce("_Grey", 9, 7, 0, false);
  EXPECT_EQ(grey(), 7);
}

}  // namespace
}  // namespace skiff
