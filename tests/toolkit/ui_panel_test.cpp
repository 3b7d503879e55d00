/*
 * Checks how panels batch widgets into draw calls and keep their meshes up to date. Test widgets
 * emit quads with chosen textures, a frame is stepped, and the draw calls or mesh data that reach
 * the null device are compared. Draw calls are written as strings such as "a 2 3002", so that
 * grouping, order and render queue are checked together. The later tests cover the reuse of
 * buffers, patching against a full rebuild, and the textures that sprites and texture widgets end
 * up with.
 */
#include <random>

#include "engine/render/null/null_device.h"
#include "toolkit/ui_fixture.h"
#include "toolkit/widgets/ui_sprite.h"

namespace skiff {
namespace {

using testing::ElementsAre;

// Draws some quads with each of some textures, and counts its fills.
class Quads : public UIWidget {
 public:
  // One geometry is added for each entry, even when its count is zero.
  std::vector<std::pair<Ref<Texture>, int>> runs;
  // Tells a real refill from a change that merely moves or tints the existing vertices.
  int fills = 0;

 private:
  void OnFill() override {
    ++fills;
    for (auto [texture, count] : runs) {
      UIGeometry& part = AddGeometry(nullptr, texture);
      for (int i = 0; i < count; ++i) part.AddQuad({float(i), 0, 1, 1}, {0, 0, 1, 1}, tint());
    }
  }
};

class UIBatching : public UITest {
 protected:
  // Without a parent the widget goes to the fixture's own panel. Callers may still replace the
  // runs afterwards, as nothing is filled before the next step.
  Quads& AddQuads(Texture& texture, int depth, SceneObject* parent = nullptr) {
    Quads& quads = Add<Quads>("Quads", {}, parent);
    quads.runs = {{&texture, 1}};
    quads.SetDepth(depth);
    return quads;
  }

  // Each draw call of the next frame, as its texture's name, its quads and its render queue.
  std::vector<std::string> Drawn() {
    Step();
    std::vector<std::string> calls;
    for (const NullDevice::Drawn& call : NullDevice::LastFrame()) {
      // A quad has four vertices, so the vertex count divided by 4 gives the quads in the call.
      calls.push_back(call.material->main_texture()->name() + " " +
                      std::to_string(call.mesh->vertex_count() / 4) + " " +
                      std::to_string(call.material->render_queue()));
    }
    return calls;
  }

  static Texture& Named(std::string name) {
    Texture& texture = Create<Texture>(4, 4);
    texture.SetName(std::move(name));
    return texture;
  }

  Texture& a = Named("a");
  Texture& b = Named("b");
};

TEST_F(UIBatching, NeighbouringDepthsShareADrawCall) {
  AddQuads(a, 1);
  // This widget sits between two that use the other texture, so those cannot merge without
  // changing what covers what. At depth 9 it no longer separates them, and the three quads of "a"
  // become one call.
  Quads& between = AddQuads(b, 2);
  AddQuads(a, 3);
  AddQuads(a, 7);
  EXPECT_THAT(Drawn(), ElementsAre("a 1 3000", "b 1 3001", "a 2 3002"));
  between.SetDepth(9);
  EXPECT_THAT(Drawn(), ElementsAre("a 3 3000", "b 1 3001"));
  // A fully transparent widget costs no draw call.
  between.SetAlpha(0);
  EXPECT_THAT(Drawn(), ElementsAre("a 3 3000"));
}

TEST_F(UIBatching, WidgetsOfTwoMaterialsAtOneDepthMakeTwoDrawCalls) {
  // At one depth the quads are gathered by texture across widgets: 3 * 2 of "b", then 3 * 1 of
  // "a". The empty run at the end must not open a third call.
  for (int i = 0; i < 3; ++i) AddQuads(a, 0).runs = {{&b, 2}, {&a, 1}, {&b, 0}};
  EXPECT_THAT(Drawn(), ElementsAre("b 6 3000", "a 3 3001"));
}

TEST_F(UIBatching, PanelsAreNumberedByDepthAndLeaveSpareQueues) {
  UIPanel& top = Add<UIPanel>("Top");
  top.SetDepth(5);
  int queue_seen = 0;
  // The widget's depth of -10 counts only within its own panel, so it is still drawn after the
  // lower panel.
  AddQuads(b, -10, &top.object()).onRender = [&](Material& material) {
    queue_seen = material.render_queue();
  };
  for (int depth = 0; depth < 3; ++depth) AddQuads(depth % 2 ? b : a, depth);
  // The lower panel uses 3000 to 3002 for its three calls and leaves 3003 and 3004 spare, so the
  // next panel starts at 3005.
  panel->uiEffectDrawCallCount = 2;
  EXPECT_THAT(Drawn(), ElementsAre("a 1 3000", "b 1 3001", "a 1 3002", "b 1 3005"));
  EXPECT_EQ(queue_seen, 3005);
  EXPECT_EQ(top.startingRenderQueue, 3005);

  // A fixed start leaves the automatic numbering of the other panel alone: that one now comes
  // first in depth and begins at 3000.
  panel->renderQueue = UIPanel::RenderQueue::StartAt;
  panel->startingRenderQueue = 3100;
  top.SetDepth(-1);
  EXPECT_THAT(Drawn(), ElementsAre("b 1 3000", "a 1 3100", "b 1 3101", "a 1 3102"));
}

TEST_F(UIBatching, WidgetsFindTheirPanelAsPanelsComeAndGo) {
  SceneObject& group = UITools::AddChild(*root);
  Quads& quads = AddQuads(a, 0, &group);
  AddQuads(a, 0);
  EXPECT_THAT(Drawn(), ElementsAre("a 2 3000"));
  // The new panel sits between the widget and its old panel and must take the widget over, which
  // splits the shared call in two.
  UIPanel& inner = group.AddComponent<UIPanel>();
  EXPECT_THAT(Drawn(), ElementsAre("a 1 3000", "a 1 3001"));
  DestroyNow(&inner);
  // The geometry is given up at once, before the next frame finds the widget its outer panel
  // again.
  EXPECT_TRUE(quads.geometry().empty());
  EXPECT_THAT(Drawn(), ElementsAre("a 2 3000"));
  // Outside the root the widget is no longer drawn, which leaves the other one's quad.
  group.transform().SetParent(nullptr);
  EXPECT_THAT(Drawn(), ElementsAre("a 1 3000"));

  // The panel has to recover when the object that holds its draw call is destroyed from outside.
  DestroyNow(SceneObject::Find("_UIDrawCall"));
  EXPECT_THAT(Drawn(), ElementsAre("a 1 3000"));
  DestroyNow(root);
  EXPECT_EQ(SceneObject::Find("_UIDrawCall"), nullptr);
}

TEST_F(UIBatching, AClosedPanelLeavesItsBuffersForTheNext) {
  UIPanel& closed = Add<UIPanel>("Closed");
  Quads& quads = AddQuads(a, 0, &closed.object());
  Step();
  // The address is kept only for comparison: after the panel is destroyed, the pool must hand out
  // this same buffer next.
  const UIGeometry* buffer = quads.geometry()[0].get();
  DestroyNow(&closed.object());
  EXPECT_EQ(UIGeometry::Get().get(), buffer);
}

TEST_F(UIBatching, ScrollingTouchesNoMeshAndFadingOrMovingRefillsNothing) {
  UIPanel& list = AddClipPanel("List", {}, {200, 200});
  Quads& quads = AddQuads(a, 0, &Add<UIWidget>("Row", {3, 7}, &list.object()).object());
  Step();
  const Mesh& mesh = *NullDevice::LastFrame().at(0).mesh;
  uint32_t version = mesh.version();
  // The panel and its clip offset move by opposite amounts, as in scrolling. These fractions have
  // no exact binary form, so rounding must not pass for a change of the widgets either.
  list.transform().SetLocalPosition({0.1f, 33.3f, 0});
  list.SetClipOffset({-0.1f, -33.3f});
  Step();
  EXPECT_EQ(mesh.version(), version);

  panel->SetAlpha(0.5f);
  quads.parent_rect()->SetAlpha(0.5f);
  quads.transform().SetLocalPosition({10, 0, 0});
  Step();
  // The alphas multiply down the hierarchy, 0.5 * 0.5. The position is relative to the panel: the
  // row's (3, 7) plus the widget's own (10, 0).
  EXPECT_EQ(mesh.data().colors[0].a, 0.25f);
  EXPECT_THAT(mesh.data().positions[0], IsAt(13, 7));
  EXPECT_EQ(quads.fills, 1);
}

TEST_F(UIBatching, PatchedMeshesEqualRebuiltOnes) {
  std::vector<Quads*> widgets;
  // Twelve widgets share three depths, so the order among equal depths is put to the test too.
  for (int i = 0; i < 12; ++i) widgets.push_back(&AddQuads(a, i % 3));
  auto frame = [&] {
    Step();
    std::vector<std::tuple<std::vector<Vector3>, std::vector<Color>, std::vector<uint32_t>>> meshes;
    for (const NullDevice::Drawn& call : NullDevice::LastFrame()) {
      const MeshData& data = call.mesh->data();
      meshes.emplace_back(data.positions, data.colors, data.sub_meshes[0]);
    }
    return meshes;
  };

  // The fixed seed makes a failing round come out the same on another run.
  std::mt19937 random(1);
  for (int round = 0; round < 300; ++round) {
    for (auto changes = random() % 3 + 1; changes > 0; --changes) {
      Quads& widget = *widgets[random() % widgets.size()];
      int number = int(random() % 5);
      switch (random() % 8) {
        case 0:
          widget.object().SetActive(number > 0);
          break;
        case 1:
          // Switches between one and two runs, so that a widget gains or loses a second texture.
          widget.runs.resize(number % 2 + 1, {&b, 2});
          break;
        case 2:
          widget.SetAlpha(float(number) / 4);
          break;
        case 3:
          widget.transform().SetLocalPosition({0, number, 0});
          break;
        // Half of the draws land here and change the number of quads, including to none, which
        // shifts the vertices of the widgets that follow in the mesh.
        default:
          widget.runs[0].second = number;
      }
      widget.MarkAsChanged();
    }
    // The patched frame must be copied before the rebuild. The comparison is exact, down to the
    // order of the indices, so patching may not leave the data merely equivalent.
    auto patched = frame();
    UIPanel::RebuildAllPanel();
    ASSERT_TRUE(patched == frame()) << "in round " << round;
  }
}

TEST_F(UIBatching, SpritesFollowTheirAtlasAndItsReplacement) {
  // Both atlases have the same sprite in a 4 by 4 texture, which makes the texture's name in the
  // draw call tell which atlas is in use.
  auto make_atlas = [](Texture& texture) -> UIAtlas& {
    return *ParseTemplate(R"({"components": [{"type": "UIAtlas", "texture": {"asset": "any"},
      "sprites": [{"name": "dot", "x": 1, "y": 0, "width": 2, "height": 1, "padding": [1, 0, 2, 3]}]}]})",
                          [&](const std::string&) { return &texture; })
                .GetComponent<UIAtlas>();
  };
  UIAtlas& atlas = make_atlas(a);
  UISprite& sprite = Add<UISprite>("Dot");
  sprite.SetAtlas(&atlas);
  sprite.SetSpriteName("unknown");
  EXPECT_THAT(Drawn(), ElementsAre());

  sprite.SetSpriteName("dot");
  sprite.MakePixelPerfect();
  EXPECT_THAT(Drawn(), ElementsAre("a 1 3000"));
  // The size includes the padding: 1 + 2 + 2 = 5 wide and 0 + 1 + 3 = 4 high. The quad leaves the
  // padding free, so its top-right corner is at (2.5 - 2, 2 - 3).
  EXPECT_THAT(sprite.local_rect(), IsRect(-2.5, -2, 5, 4));
  EXPECT_THAT(sprite.geometry()[0]->verts[2], IsAt(0.5, -1));
  // Sprites count y from the top of the texture, while v runs upwards: the top row of four begins
  // at 0.75.
  EXPECT_EQ(sprite.geometry()[0]->uvs[0], Vector2(0.25f, 0.75f));

  UIAtlas& other = make_atlas(b);
  atlas.SetReplacement(&other);
  // A replacement that leads back to the first atlas would never end, so it is refused.
  EXPECT_THROW(other.SetReplacement(&atlas), std::invalid_argument);
  EXPECT_THAT(Drawn(), ElementsAre("b 1 3000"));

  EXPECT_EQ(atlas.alphaTextue(), nullptr);
  other.SetMaterial(&Create<Material>());
  other.material()->SetTexture("_AlphaTex", &a);
  // The atlas answers with its replacement's material.
  EXPECT_EQ(atlas.alphaTextue(), &a);

  Step();
  DestroyNow(&b);
  EXPECT_THAT(Drawn(), ElementsAre());
}

TEST_F(UIBatching, ATextureWidgetTakesItsLanguageVariantWhenThereIsOne) {
  // Returning null means that there is no variant, and the widget keeps its main texture. An empty
  // path reads back as no path.
  UITexture::LanguageVariantLoader() = [&](const std::string& path) {
    return path == "Texture/logo.png" ? &b : nullptr;
  };
  auto shown = [&](const std::string& path) {
    return Build(R"({"components": [{"type": "UITexture", "mainTexture": {"asset": "any"},
                                     "mutiTexPath": ")" +
                     path + R"("}]})",
                 [&](const std::string&) { return &a; })
        .GetComponent<UITexture>();
  };
  EXPECT_EQ(shown("Texture/logo.png")->main_texture(), &b);
  EXPECT_EQ(shown("Texture/other.png")->main_texture(), &a);
  EXPECT_EQ(shown("")->mutiTexPath(), std::nullopt);
}

}  // namespace
}  // namespace skiff
