/*
 * Checks a HUD label that draws its text through a MeshRenderer of its own. The tests change style
 * or text, run UpdateManager::CallLateUpdate, in which a marked label rebuilds, and then read its
 * mesh, size and material. Pictures and an ordinary label of the same font serve as the yardstick
 * for what it draws.
 */
#include "ui/hud/ui_label_hud.h"

#include "toolkit/panels/ui_panel.h"
#include "toolkit/text/text_fixture.h"

namespace skiff {
namespace {

class UILabelHUDTest : public TextTest {
 protected:
  UILabelHUD& NewHud(std::string text, SceneObject* parent = nullptr) {
    auto& hud = UITools::AddChild(parent ? *parent : *root).AddComponent<UILabelHUD>();
    hud.SetFont(&font);
    hud.Set(&TextStyle::fontSize, 20);
    hud.SetText(std::move(text));
    return hud;
  }
  static MeshRenderer& RendererOf(UILabelHUD& hud) {
    return *hud.object().GetComponent<MeshRenderer>();
  }

  UIFont& font = FontWithEmoji();
};

TEST_F(UILabelHUDTest, RebuildsOnceForAnyNumberOfChanges) {
  UILabelHUD& hud = NewHud("a");
  UpdateManager::CallLateUpdate();
  const Mesh& mesh = *RendererOf(hud).mesh;
  uint32_t version = mesh.version();
  SetGlobal("hud", hud);
  // Setting the text that it already has must leave the mark off.
  Run("hud.text = 'a'; assert(not hud.markChange)");
  // Three changes, one of them to the number of vertices, must share one rebuild; the second late
  // update then finds nothing marked, so the version rises by exactly 1.
  Run("hud.text, hud.effectStyle, hud.effectColor = 'Hello', UILabel.Effect.Outline8, '#FF0000'");
  UpdateManager::CallLateUpdate();
  UpdateManager::CallLateUpdate();

  EXPECT_EQ(mesh.version(), version + 1);
  // Outline8 gives each of the 5 letters 8 outline quads besides its face: 5 * 9 * 4 = 180
  // vertices. Outlines come first, so vertex 159 is the last red one and 160 the first white one.
  ASSERT_EQ(mesh.vertex_count(), 5 * 9 * 4);
  EXPECT_EQ(mesh.data().colors[5 * 8 * 4 - 1], kRed);
  EXPECT_EQ(mesh.data().colors[5 * 8 * 4], kWhite);
  // The first outline copy lies one unit right of and one below the face of the same letter.
  EXPECT_EQ(mesh.data().positions[0] - mesh.data().positions[5 * 8 * 4], Vector3(1, -1, 0));
}

TEST_F(UILabelHUDTest, IsDrawnCentredAtAnEvenSizeWithoutItsEmoji) {
  UILabelHUD& hud = NewHud("国#12_00国");
  hud.Set(&TextStyle::spacingY, 1);
  UpdateManager::CallLateUpdate();
  // Two glyphs of 20 and a gap of 30 for the emoji make 70. The line of 20 with its spacing of 1
  // is 21, which goes up to the even 22.
  EXPECT_EQ(hud.mWidth, 70);
  EXPECT_EQ(hud.mHeight, 22);

  Step();
  Picture picture = TakePicture();
  // Pixels 285 to 355 centre on 320. The glyphs fill the first and last 20 of them, and the total
  // of 2 * left proves that the emoji's gap stays blank.
  int left = picture.Count(kWhite, {285, 169, 20, 22}, 0.5f);
  EXPECT_GT(left, 60);
  EXPECT_EQ(picture.Count(kWhite, {335, 169, 20, 22}, 0.5f), left);
  EXPECT_EQ(picture.Count(kWhite, 0.5f), 2 * left);
}

// At any size, of a dynamic font (default size 20) or a bitmap one (10), a HUD label prints the
// quads of a label of the same font, size, text and effect, at an even size.
TEST_F(UILabelHUDTest, PrintsAsALabelOfTheSameStyleAtAnySize) {
  UIFont& digits = DigitFont();
  struct Case {
    UIFont* font;
    int size;
    const char* text;
    int width, height;
  };
  // Spacing is not scaled with the font: the emoji lines give 46, 86 and 166, which is 2 * (2 *
  // size + 3) for sizes 10, 20 and 40.
  const Case kCases[] = {
      {&font, 10, "国#5_00\n#5_00国", 30, 46},   {&font, 20, "国#5_00\n#5_00国", 60, 86},
      {&font, 40, "国#5_00\n#5_00国", 120, 166}, {&digits, 5, "12\n21", 8, 14},
      {&digits, 20, "12\n21", 32, 52},
  };
  for (const Case& c : kCases) {
    UILabel& label = NewLabel(c.text, 300, 300);
    label.SetFont(c.font);
    label.SetFontSize(c.size);
    label.SetSpacingY(3);
    label.Set(&LabelStyle::effectStyle, TextEffect::Outline);
    UILabelHUD& hud = NewHud(c.text);
    hud.SetFont(c.font);
    hud.Set(&TextStyle::fontSize, c.size);
    hud.Set(&TextStyle::spacingY, 3);
    hud.Set(&TextStyle::effectStyle, TextEffect::Outline);
    Step();
    UpdateManager::CallLateUpdate();

    std::string name = std::to_string(c.size) + " " + c.text;
    EXPECT_EQ(hud.mWidth, c.width) << name;
    EXPECT_EQ(hud.mHeight, c.height) << name;
    ASSERT_EQ(label.geometry().size(), 1u) << name;
    const std::vector<Vector3>& printed = label.geometry()[0]->verts;
    const std::vector<Vector3>& drawn = RendererOf(hud).mesh->data().positions;
    ASSERT_EQ(drawn.size(), printed.size()) << name;
    // Outline makes 5 quads a glyph, its face included. Emoji add none, so the first font's text
    // counts 2 glyphs (40 vertices) and the digits 4 (80).
    ASSERT_EQ(drawn.size(), 5 * 4 * (c.font == &font ? 2u : 4u)) << name;
    // The two are placed differently, so only a shift common to all vertices is allowed.
    Vector3 offset = drawn[0] - printed[0];
    for (size_t i = 0; i < drawn.size(); ++i) EXPECT_EQ(drawn[i] - printed[i], offset) << name;
    DestroyNow(&label.object());
    DestroyNow(&hud.object());
  }
}

TEST_F(UILabelHUDTest, SharesAMaterialForEachFontAndQueue) {
  auto& panel = UITools::AddChild(*root).AddComponent<UIPanel>();
  panel.renderQueue = UIPanel::RenderQueue::StartAt;
  panel.startingRenderQueue = 3100;
  // The third goes under the panel, whose StartAt queue it must take in place of the 2450 of the
  // other two.
  UILabelHUD &first = NewHud("a"), &second = NewHud("b"), &raised = NewHud("c", &panel.object());
  UpdateManager::CallLateUpdate();

  Material* shared = RendererOf(first).shared_material();
  EXPECT_EQ(RendererOf(second).shared_material(), shared);
  EXPECT_EQ(shared->render_queue(), 2450);
  EXPECT_EQ(shared->shader()->name(), "Unlit/Text");
  EXPECT_EQ(RendererOf(raised).shared_material()->render_queue(), 3100);
}

TEST_F(UILabelHUDTest, AChangeAfterASkippedRebuildSchedulesAnother) {
  UILabelHUD& hud = NewHud("a");
  // Without a font the pass has nothing to build. Were the mark to outlive that pass with no
  // rebuild queued, the changes below would wait for ever; instead "ab" arrives as 2 * 4 vertices.
  hud.SetFont(nullptr);
  UpdateManager::CallLateUpdate();
  hud.SetFont(&font);
  hud.SetText("ab");
  UpdateManager::CallLateUpdate();
  EXPECT_EQ(RendererOf(hud).mesh->vertex_count(), 8);
}

TEST_F(UILabelHUDTest, FollowsTheFontsTextureAndLeavesNothingBehind) {
  UILabelHUD& hud = NewHud("a");
  UpdateManager::CallLateUpdate();
  Ref<Mesh> mesh = RendererOf(hud).mesh;
  // Nine glyphs at size 150 make the dynamic font redo its texture, so the quads built for "a" no
  // longer fit it and the HUD must mark itself.
  NewLabel("一二三四五六七八九", 2000, 200).SetFontSize(150);
  Step();
  EXPECT_TRUE(hud.markChange());

  // It is destroyed while still marked, so the next late update must cope with its absence, and
  // its mesh must go too.
  DestroyNow(&hud.object());
  UpdateManager::CallLateUpdate();
  EXPECT_FALSE(mesh);
}

}  // namespace
}  // namespace skiff
