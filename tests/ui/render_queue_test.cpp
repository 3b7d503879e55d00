/*
 * Draws red quads among widgets and checks the render queue, clip range and material that three
 * components give them. AddEffect hangs a quad below a new object and Drive puts the component on
 * that object, so a component acts on renderers beneath it. Results are read from the quad's
 * current shared material or from a picture.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "toolkit/text/ui_label.h"
#include "toolkit/ui_fixture.h"
#include "toolkit/ui_space.h"
#include "ui/render_queue/ui_bone_render_queue.h"
#include "ui/render_queue/ui_effect_render_queue.h"
#include "ui/render_queue/ui_effect_render_queue_sync.h"

namespace skiff {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};

class RenderQueueTest : public UITest {
 protected:
  // A red square of 100 units, on a child of a new object.
  Renderer& AddEffect(Vector2 position = {}, SceneObject* parent = nullptr) {
    SceneObject& effect = UITools::AddChild(parent ? *parent : *root, "Effect");
    auto& renderer = Add<MeshRenderer>("Quad", position, &effect);
    renderer.mesh = &Create<Mesh>();
    renderer.mesh->Edit() = MakePrimitive(PrimitiveType::Quad);
    renderer.transform().SetLocalScale(Vector3(100));
    // The quads start on one material, so a queue written to it shows on each quad that still uses
    // it, but not on one that was given its own copy.
    renderer.SetMaterial(shared);
    return renderer;
  }
  template <class T>
  static T& Drive(Renderer& renderer) {
    return renderer.transform().parent()->object().AddComponent<T>();
  }
  static int QueueOf(Renderer& renderer) { return renderer.shared_material()->render_queue(); }
  static Rect ClipRangeOf(Renderer& renderer) {
    // The range holds the left, bottom, right and top edges, with the whole view from -1 to 1, or
    // -100 to 100 here. The Rect just carries these four edges: its last two numbers aren't a
    // size.
    Vector4 range = renderer.shared_material()->GetVector("_ClipRange") * 100.0f;
    return {range.x, range.y, range.z, range.w};
  }

  void SetUp() override {
    shared = &Create<Material>(Shader::Find("Unlit/Transparent Colored"));
    Texture& red = Create<Texture>(1, 1);
    red.SetPixel(0, 0, kRed);
    shared->SetMainTexture(&red);
  }

  Ref<Material> shared;
};

TEST_F(RenderQueueTest, EffectsAreDrawnUnderAndOverAWidgetByTheirDepths) {
  UITexture& box = AddBox("Box", {}, {400, 60});
  box.SetColor(kBlue);
  box.SetDepth(20);
  SetGlobal("under", &Drive<UIEffectRenderQueue>(AddEffect({-100, 0})));
  SetGlobal("over", &Drive<UIEffectRenderQueue>(AddEffect({100, 0})));
  Run("under:Setup(10); over:Setup(30); step(1)");
  Picture picture = TakePicture();
  EXPECT_THAT(ColorAt(picture, {-100, 0}), IsColor(kBlue));
  // The box reaches 30 above the middle and the quad 50, so at 40 the quad shows even though the
  // box covers it lower down.
  EXPECT_THAT(ColorAt(picture, {-100, 40}), IsColor(kRed));
  EXPECT_THAT(ColorAt(picture, {100, 0}), IsColor(kRed));

  // Setup isn't called again: raising the box from 20 to 40, past the effect's 30, is enough to
  // change the order.
  box.SetDepth(40);
  Step();
  EXPECT_THAT(ColorAt(TakePicture(), {100, 0}), IsColor(kBlue));
}

TEST_F(RenderQueueTest, AModelChangesItsSharedMaterialAndAnEffectOnlyItsOwn) {
  AddBox("Box");
  Renderer& model = AddEffect();
  Renderer& effect = AddEffect();
  Drive<UIBoneRenderQueue>(model).Setup(1);
  auto& queue = Drive<UIEffectRenderQueue>(effect);
  queue.Setup(2);
  Step();
  EXPECT_EQ(shared->render_queue(), 3001);
  EXPECT_EQ(QueueOf(effect), 3002);

  // The Ref reads false once the material is destroyed, which shows that the copy goes with its
  // component and the quad gets the shared material back.
  Ref<Material> own = effect.shared_material();
  DestroyNow(&queue);
  Step();
  EXPECT_FALSE(own);
  EXPECT_EQ(effect.shared_material(), shared);
}

TEST_F(RenderQueueTest, RenderersThatArriveLateGetTheQueueAtTheNextSetUp) {
  UITexture& box = AddBox("Box");
  auto& queue = Add<UIEffectRenderQueue>("Queue");
  auto& sync = Add<UIEffectRenderQueueSync>("Sync", {}, &box.object());
  sync.additiveQueue = 5;
  queue.Setup(1);
  Step();
  EXPECT_FALSE(queue.object().GetComponent<UITexture>());

  Renderer& queued = AddEffect({}, &queue.object());
  Renderer& synced = AddEffect({}, &sync.object());
  // The quads were added after the first set-up. Setup picks up the one, and enabling the
  // component again the other, which gets the box's 3000 plus 5.
  queue.Setup(1);
  sync.SetEnabled(false);
  sync.SetEnabled(true);
  Step();
  EXPECT_EQ(QueueOf(queued), 3001);
  EXPECT_EQ(QueueOf(synced), 3005);
}

TEST_F(RenderQueueTest, TheClipRangeIsThePanelsPlaceInTheView) {
  Vector2 screen = SizeOf(camera->pixel_rect());
  // Half the screen in size and centred, the panel spans -50 to 50 of a view that spans -100 to
  // 100.
  UIPanel& clip = AddClipPanel("Clip", {}, screen / 2.0f);
  Renderer& effect = AddEffect({}, &clip.object());
  auto& queue = Drive<UIEffectRenderQueue>(effect);
  queue.Setup(0);
  EXPECT_THAT(ClipRangeOf(effect), IsRect(-100, -100, 100, 100));
  queue.needClip = true;
  queue.RecalculateEffectRegion();
  EXPECT_THAT(ClipRangeOf(effect), IsRect(-50, -45, 50, 50));

  Renderer& synced = AddEffect({}, &clip.object());
  auto& sync = Drive<UIEffectRenderQueueSync>(synced);
  sync.needClip = true;
  sync.SetEnabled(false);
  sync.SetEnabled(true);
  EXPECT_THAT(ClipRangeOf(synced), IsRect(-50, -50, 50, 50));
}

TEST_F(RenderQueueTest, ASyncedEffectFollowsItsWidgetOrItsPanelOrTheDefault) {
  AddBox("Box");
  UILabel& label = Add<UILabel>("Label");
  label.SetText("Skiff");
  label.SetDepth(1);
  panel->uiEffectDrawCallCount = 2;
  UIWidget& group = Add<UIWidget>("Group", {}, &AddClipPanel("Clip", {}, {50, 50}).object());

  Step();
  Renderer& on_label = AddEffect({}, &label.object());
  Renderer& in_group = AddEffect({}, &group.object());
  Renderer& alone = AddEffect();
  auto& sync = Drive<UIEffectRenderQueueSync>(on_label);
  sync.additiveQueue = 1;
  Drive<UIEffectRenderQueueSync>(in_group);
  Drive<UIEffectRenderQueueSync>(alone);
  Step(3);
  // The box and the label draw at 3000 and 3001, and additiveQueue puts this effect one above its
  // label. The panel keeps 2 more queues for effects, so the clip panel's begin at 3004. With
  // neither a widget nor a clip panel of its own above it, the last effect gets 3080.
  EXPECT_EQ(QueueOf(on_label), 3002);
  EXPECT_EQ(QueueOf(in_group), 3004);
  EXPECT_EQ(QueueOf(alone), 3080);

  // Once disabled, the component stops following: the label's new depth leaves the effect's queue
  // as it was.
  sync.SetEnabled(false);
  label.SetDepth(-1);
  Step();
  EXPECT_EQ(QueueOf(on_label), 3002);
}

}  // namespace
}  // namespace skiff
