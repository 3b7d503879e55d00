/*
 * Tests how scripts and the render object handler add, change, fade and remove materials on
 * renderers, and adds checks for lightmaps and texture resizing. The materials tests share a model
 * whose skinned body has two sub-meshes and the materials Skin and Cloth. Results are read from
 * the material lists, from material values or from Drawn, which turns the null device's draw calls
 * into a short string. A recurring concern is that a renderer's own instances change while the
 * shared materials stay as they were.
 */
#include "engine/content/object_template.h"
#include "engine/game_time.h"
#include "engine/render/null/null_device.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/stage.h"
#include "scene/render/render_object_handler.h"
#include "scene/render/texture_helper.h"

namespace skiff {
namespace {

using testing::HasSubstr;

// The scripts get `model`, with a `handler` and a skinned `body` of two sub-meshes, and `glow`.
class MaterialsTest : public StageTest {
 protected:
  MaterialsTest() {
    body.shared_mesh = &Create<Mesh>(MakePrimitive(PrimitiveType::Quad));
    // The two triangles start at different vertices, 0 and 2, which lets Drawn tell the sub-meshes
    // apart: "S0C2" is Skin on the first and Cloth on the second.
    body.shared_mesh->Edit().sub_meshes = {{0, 1, 2}, {2, 3, 0}};
    body.SetMaterials({&Named("Skin"), &Named("Cloth")});
    SetGlobal("model", model);
    SetGlobal("body", body);
    SetGlobal("handler", model.AddComponent<RenderObjectHandler>());
    SetGlobal("glow", Named("Glow"));
  }

  static Material& Named(const std::string& name) {
    Material& material = Paint(kWhite, "Lit/Model");
    material.SetName(name);
    return material;
  }

  // The initial of each material drawn, with the first vertex of its triangles.
  std::string Drawn() {
    Step();
    std::string calls;
    for (const auto& call : NullDevice::LastFrame()) {
      calls +=
          call.material->name()[0] + std::to_string(call.mesh->data().sub_meshes[call.sub_mesh][0]);
    }
    return calls;
  }

  SceneObject& model = SceneObject::New("Model");
  SkinnedMeshRenderer& body =
      SceneObject::New("Body", &model.transform()).AddComponent<SkinnedMeshRenderer>();
};

TEST_F(MaterialsTest, UtilsAddCutGatherAndSetOwnMaterials) {
  Material& shared = *body.shared_material();
  auto& hidden = Shape(PrimitiveType::Box, {0, 0, 0}, shared);
  hidden.transform().SetParent(&model.transform());
  hidden.object().SetActive(false);
  // Resizing to the present count returns nil, and cutting returns the materials taken off.
  // Listing the model twice still yields three materials: Skin, Cloth and that of the inactive
  // box. The box is gathered but not given the new alpha, so it stays at 1. "lot" finds Cloth, so
  // part of a name is enough.
  Run(R"lua(
    local added = Utils.RenderAddMat(body, glow)
    assert(added ~= glow and added == body.sharedMaterials[3] and added.name == "Glow(Instance)")
    assert(Utils.RenderResizeMatCnt(body, 3) == nil)
    local tail = Utils.RenderResizeMatCnt(body, 2)
    assert(#tail == 1 and tail[1] == added and #body.materials == 2)

    Utils.SetMaterialFloat(model, "_Alpha", 0.25)
    local all = Utils.GetMaterials({model, again = model})
    assert(#all == 3 and all[2]:GetFloat("_Alpha") == 0.25 and all[3]:GetFloat("_Alpha") == 1)
    assert(Utils.TryGetSkinnedMaterial(body, "lot") == all[2])
    assert(Utils.TryGetSkinnedMaterial(body, "Glow") == nil))lua");
  // The value went to the body's own instances and not to the material it was created with.
  EXPECT_EQ(shared.GetFloat("_Alpha"), 1);
  EXPECT_THAT(ErrorOf("Utils.RenderResizeMatCnt(body, -1)"), HasSubstr("negative"));
  EXPECT_THAT(ErrorOf("Utils.RenderAddMat(body, glow, 1)"), HasSubstr("RenderAddMat"));
}

TEST_F(MaterialsTest, ASkinnedMaterialIsDrawnOverEverySubMeshUntilItIsDeleted) {
  FlatCamera();
  // The count says how many sub-meshes are covered: 2 draws the glow over both, and 1, further
  // down, over the last only.
  Run("Utils.AddSkinnedMaterial(body, glow, 2)");
  EXPECT_EQ(Drawn(), "S0C2G0G2");
  Run(R"(Utils.DelSkinnedMaterial(body, "Glow", 2))");
  EXPECT_EQ(Drawn(), "S0C2");
  EXPECT_EQ(body.shared_mesh->sub_mesh_count(), 2);

  // The extra sub-meshes are already gone, so a second removal would cut into the mesh's own. It
  // is refused with an error.
  Run(R"(Utils.DelSkinnedMaterial(body, "Glow", 2))");
  EXPECT_TRUE(TakeError("subMeshCount < originSubMeshCount"));
  EXPECT_THAT(ErrorOf("Utils.AddSkinnedMaterial(body, glow, 2000000000)"), HasSubstr("that many"));
  Run("Utils.AddSkinnedMaterial(body, Material.New(glow), 1)");
  EXPECT_EQ(Drawn(), "S0C2G2");
  Run(R"(Utils.DelSkinnedMaterial(body, "Glow", 1))");
  EXPECT_EQ(Drawn(), "S0C2");
}

TEST_F(MaterialsTest, TheHandlerGivesItsValuesToPresentAndLaterMaterials) {
  // The outline is set before the body is added and the shadow height after it, so values must
  // reach both later and present materials. Adding the body twice and passing a nil renderer must
  // leave the count at 3. Materials added through the handler are destroyed on removal, but once
  // its list is empty it only takes Cloth off the body. The steps give a destruction time to show.
  Run(R"(
    handler.outline = 0.5
    handler:AddRenderObj(body)
    handler:AddRenderObj(body)
    handler.shadowHeight = 3
    handler:RenderAddMat(body, glow)
    handler:RenderAddMat(nil, glow)
    handler:SetMatsInt("_Team", 2)
    local count = 0
    handler:DoMatsAction(function(mat)
      assert(mat:GetFloat("_Outline") == 0.5 and mat:GetFloat("_Terrain") == 3)
      assert(mat:GetInt("_Team") == 2 and mat:GetColor("_ColorAlpha").r == 1)
      count = count + 1
    end)
    assert(count == 3 and handler.setflag == 5 and glow:GetFloat("_Outline") == 0)

    local added = handler.matList[3]
    handler:DelRenderObj(body, 2)
    step(1)
    assert(#handler.matList == 0 and #body.materials == 2)
    assert(not pcall(function() return added.name end), "destroyed")

    local cloth = body.materials[2]
    handler:RenderDelMat(body, "Cloth")
    step(1)
    assert(#body.materials == 1 and cloth.name, "an empty handler destroys nothing"))");
}

TEST_F(MaterialsTest, QueuedActionsRunOnceForEachMaterialInTurn) {
  auto& handler = *model.GetComponent<RenderObjectHandler>();
  std::string order;
  auto queue = [&](char mark) {
    // The action outlives this call, so `mark` is captured by value: a reference to the parameter
    // would dangle by the time the queue runs.
    handler.PushMatsAction([&, mark](Material& mat) { order += {mat.name()[0], mark}; });
  };
  queue('0');
  // With no materials set, the queue is emptied without effect, and mark 0 never appears in the
  // order.
  handler.DoMatsActionList();
  handler.SetMats(body.shared_materials());
  queue('1');
  queue('2');
  handler.DoMatsActionList();
  handler.DoMatsActionList();
  // All actions run on one material before the next has its turn, and the second run finds nothing
  // left to do.
  EXPECT_EQ(order, "S1S2C1C2");

  int id = handler.instance_id();
  EXPECT_EQ(RenderObjectHandler::GetBatchObject(id), &handler);
  DestroyNow(&handler);
  EXPECT_EQ(RenderObjectHandler::GetBatchObject(id), nullptr);
}

TEST_F(MaterialsTest, FadesAreLinearAndReplaceEachOther) {
  auto alpha = [&](int slot) { return body.shared_materials()[slot]->GetFloat("_Alpha"); };
  Run(R"(handler:AddRenderObj(body); handler:FadeHide("Skin", 1))");
  Step(16);
  // 16 frames are a quarter of the second, so linear fading leaves 0.75.
  EXPECT_NEAR(alpha(0), 0.75f, 0.02f);
  EXPECT_EQ(alpha(1), 1);

  Run(R"(handler:FadeShow("Skin", 0))");
  // A show of 0 seconds jumps to 1. Stepping on proves that the unfinished hide no longer pulls
  // the value down.
  Step(16);
  EXPECT_EQ(alpha(0), 1);

  Time::SetScale(0);
  Run(R"(handler.isIndependentUpdate = true; handler:FadeShow("", 0.5))");
  // The show starts from 0 straight away. Half a second is 32 frames, so the 16 below bring it to
  // one half, even with time standing still.
  EXPECT_EQ(alpha(1), 0);
  Step(16);
  EXPECT_NEAR(alpha(1), 0.5f, 0.04f);
}

using LightmapTest = StageTest;

TEST_F(LightmapTest, EachCopyOfATemplateIsLitByItsOwnEntries) {
  Image baked(2, 1);
  baked.SetPixel(0, 0, kRed);
  baked.SetPixel(1, 0, kGreen);
  package.Write("resources/Baked.png", baked.EncodePng());
  package.Write("resources/Wall.mesh", R"({"primitive": "Quad", "size": [32, 32, 1]})");
  package.Write("resources/Wall.mat", R"({"shader": "Lit/Simple"})");
  package.Write("resources/House.prefab", R"({"name": "House", "position": [16, 16, 0],
      "children": [{"name": "Wall", "components": [{"type": "MeshRenderer",
          "mesh": {"asset": "Wall.mesh"}, "sharedMaterial": {"asset": "Wall.mat"}}]}],
      "components": [{"type": "InstanceLightmapData",
          "m_Lightmaps": [{"asset": "Baked.png"}, {"asset": "Baked.png"}],
          "m_RendererInfo": [{"renderer": {"ref": "Wall"}, "lightmapIndex": 1,
                              "lightmapOffsetScale": [0.25, 1, 0.75, 0]}]}]})");
  FlatCamera();
  // Each copy appends its two lightmaps to the shared list and shifts its stored index by the
  // list's length before that: 0 + 1 for the first, 2 + 1 for the second.
  for (int index : {1, 3}) {
    SceneObject& house = Instantiate(*Resources::Load<SceneObject>("House"));
    EXPECT_EQ(house.GetComponentInChildren<Renderer>()->lightmap_index, index);
  }
  EXPECT_EQ(Lightmaps().size(), 4u);
  // The scale of 0.25 and offset of 0.75 map the wall to u from 0.75 to 1, which is beyond the
  // centre of the green pixel, so no red blends in.
  EXPECT_EQ(NextPicture().Count(kGreen), 32 * 32);
}

using TextureHelperTest = StageTest;

TEST_F(TextureHelperTest, ShrinksInProportionAndKeepsTheSourceOnFailure) {
  Ref<Texture> source = &Create<Texture>(49, 20, PixelFormat::Alpha8);
  for (int y = 10; y < 20; ++y) std::fill_n(source->Edit().row(y), 49, 255);
  // A texture that already fits is returned itself, and it survives although the last argument is
  // true.
  EXPECT_EQ(TextureHelper::LimitingTextureSize(source, 49, 20, true), source.get());
  EXPECT_EQ(TextureHelper::ResizeTexture(nullptr, 1, 1, true), nullptr);
  AllowErrors("cannot be -1 by 4");
  EXPECT_EQ(TextureHelper::ResizeTexture(source, -1, 4, true), source.get());
  // A source wrongly given up by the failed resize would be gone after this frame, and the next
  // call would not have it.
  Step();

  Texture& small = *TextureHelper::LimitingTextureSize(source, 10, 10, true);
  // The width sets the ratio, 10/49, and 20 * 10 / 49 = 4.08 is cut to 4.
  EXPECT_EQ(std::pair(small.width(), small.height()), std::pair(10, 4));
  EXPECT_EQ(small.format(), PixelFormat::Alpha8);
  EXPECT_EQ(small.GetPixel(5, 1).a, 0);
  // Row 2 of 4 falls at half the height, on the border between the clear row 9 and the opaque row
  // 10, and so mixes them evenly.
  EXPECT_NEAR(small.GetPixel(5, 2).a, 0.5f, 0.01f);
  EXPECT_EQ(small.GetPixel(5, 3).a, 1);
  Step();
  // This time the resize succeeded, so the source is destroyed.
  EXPECT_FALSE(source);
}

}  // namespace
}  // namespace skiff
