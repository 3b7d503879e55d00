// Content bundles, and the assets in them. A template that decodes is also put on the screen.
#include <fmt/format.h>

#include "engine/base/files.h"
#include "engine/content/asset_bundle.h"
#include "engine/reflect/class_info.h"
#include "engine/scene/scene_graph.h"
#include "support/paths.h"
#include "targets/fuzz_target.h"

namespace skiff {
namespace {

// The files refer to each other by path: the template, the font and the material name the picture,
// and the actor's template needs the mesh, the material and the controller. A path changed in one
// place has to change in the others, or the seeds no longer decode whole. Both targets below build
// on this set.
std::vector<BundledFile> SoundFiles() {
  return {
      {"UI/Box.prefab", R"({"name": "Box", "layer": 5, "scale": [1, 2, 1], "children": [
             {"name": "Ok", "position": [0, -8, 0], "rotation": [0, 0, 90], "active": true,
              "components": [{"type": "UITexture", "mainTexture": {"asset": "UI/Dot.png"}},
                             {"type": "UILabel", "text": "[b]Ok", "color": "#3080FF"},
                             {"type": "UIButton", "target": {"ref": "Ok"}}]}]})"},
      {"UI/Dot.png", Image(2, 2).EncodePng()},
      {"UI/Digits.fnt",
       "info size=10\ncommon lineHeight=10 base=9 scaleW=2 scaleH=2 pages=1\n"
       "page id=0 file=\"Dot.png\"\n"
       "char id=49 x=0 y=0 width=2 height=2 xoffset=0 yoffset=1 xadvance=7\n"},
      {"UI/Flat.shader", ReadFile(SourcePath("resources/Shaders/Effects/Additive.shader"))},
      {"UI/Tint.mat", R"({"shader": "Unlit/Texture", "renderQueue": 3000, "properties":
             {"_MainTex": {"asset": "UI/Dot.png"}, "_Color": "#FF8000", "_Shift": [1, 2]}})"},
      {"UI/View.rendertexture", R"({"width": 4, "height": 4})"},
      {"Model/Rock.mesh", R"({"primitive": "Box", "size": [1, 2, 1], "center": [0, 1, 0]})"},
      {"Model/Sail.mesh", R"({"positions": [0, 0, 0, 1, 0, 0, 0, 1, 0],
             "uvs": [0, 0, 1, 0, 0, 1], "subMeshes": [[0, 1, 2]]})"},
      {"Model/Walk.anim", ReadFile(SourcePath("sample/game/assets/Model/Actor/Anim/Walk.anim"))},
      {"Model/Actor.controller",
       R"({"states": [{"name": "Walk", "clip": {"asset": "Model/Walk.anim"}}]})"},
      {"Model/Actor.prefab", R"({"children": [{"name": "Body", "components": [
             {"type": "MeshRenderer", "mesh": {"asset": "Model/Rock.mesh"},
              "sharedMaterials": [{"asset": "UI/Tint.mat"}]}]}], "components": [
             {"type": "Animator", "controller": {"asset": "Model/Actor.controller"}}]})"},
      {"Config/News.txt", "news"}};
}

// None for a value that a template writes as a reference.
std::optional<std::string> AsJson(const Value& value) {
  // Booleans and numbers go in as they print, and text gets quotes and escapes from `{:?}`. A
  // vector prints with round brackets, so "(1, 2, 1)" becomes the array "[1, 2, 1]".
  if (value.is(Value::Kind::Bool) || value.is(Value::Kind::Number)) return value.ToString();
  if (value.is(Value::Kind::Text)) return fmt::format("{:?}", value.text());
  if (!value.is_vector()) return std::nullopt;
  return ReplaceAll(ReplaceAll(value.ToString(), "(", "["), ")", "]");
}

// One component with its stored properties spelled out, over two widgets.
std::string TemplateWith(const ClassInfo& type) {
  // The property values come from a fresh component on a throwaway template, so a seed spells out
  // the defaults of its class. A property for which AsJson gives nothing is left out.
  SceneObject& holder = SceneGraph::NewTemplate("");
  Component& component = holder.AddComponent(type);
  std::string properties;
  for (const PropertyInfo* property : type.StoredProperties()) {
    if (auto json = AsJson(property->Get(&component))) {
      properties += fmt::format(R"(, "{}": {})", property->name, *json);
    }
  }
  // The values are text by now and `type.name` belongs to the class, so nothing below needs the
  // holder.
  DestroyNow(&holder);
  return fmt::format(R"({{"layer": 5, "components": [{{"type": "{}"{}}}], "children": [)"
                     R"({{"name": "A", "components": [{{"type": "UITexture"}}]}}, )"
                     R"({{"name": "B", "components": [{{"type": "UILabel", "text": "B"}}]}}]}})",
                     type.name, properties);
}

// Shows decoded assets for a few frames and then clears them away, so that one target can take
// thousands of inputs. What the fixture needs for itself must exist before `last_own_` is set,
// since Show destroys later objects by their id.
class Content : public FuzzTarget {
 protected:
  Content() {
    NewLabel("The font is loaded once");
    Step();
    // The id of an object made just now marks the border. Show compares with `>`, so this asset
    // stays too.
    last_own_ = Create<TextAsset>("").instance_id();
  }

  // A damaged asset does not stop the others from being shown. The refusal is thrown only at the
  // end, after the clean-up, so that a refused input leaves no more objects behind than an
  // accepted one.
  void Show(std::vector<BundledFile> files) {
    AssetBundle& bundle = AssetBundle::Open(std::move(files));
    std::vector<Object*> assets = bundle.LoadAllAssets();
    // Taken before the clean-up, which may destroy these very assets. Of twelve files with one
    // damaged, eleven assets come back and the input counts as refused.
    const bool all_decoded = assets.size() == bundle.asset_count();
    for (Object* asset : assets) {
      if (auto* original = dynamic_cast<SceneObject*>(asset)) {
        Instantiate(*original, &root->transform());
      }
    }
    Step(2);
    for (Object* object : AllObjects()) {
      // A Transform is passed over, as it goes with its scene object, which is in the list itself.
      if (object->instance_id() > last_own_ && !dynamic_cast<Transform*>(object)) Destroy(object);
    }
    Step();
    if (!all_decoded) throw FormatError("an asset is damaged");
  }

 private:
  int last_own_ = 0;
};

class Bundle : public Content {
  std::vector<Bytes> Seeds() override { return {PackBundle(SoundFiles())}; }

  void Read(BytesView input) override { Show(UnpackBundle(input)); }
};

// Few mutations of an asset survive a bundle's compression, so here the input is one asset as it
// is, after a line with its path.
class Asset : public Content {
  // One seed for each sound file, such as "Config/News.txt", a line break and "news", and then a
  // template for each component class that can be created. Transform is left out, as a scene
  // object has one already.
  std::vector<Bytes> Seeds() override {
    std::vector<Bytes> seeds;
    for (const BundledFile& file : SoundFiles()) seeds.push_back(file.path + "\n" + file.bytes);
    for (const ClassInfo* type : ClassInfo::All()) {
      if (type->create_component && type->name != "Transform") {
        seeds.push_back("A.prefab\n" + TemplateWith(*type));
      }
    }
    return seeds;
  }

  void Read(BytesView input) override {
    // Only the first line break separates, so the asset itself may hold more of them.
    const size_t line_end = input.find('\n');
    if (line_end == input.npos) throw FormatError("no path");
    BundledFile file{std::string(input.substr(0, line_end)), Bytes(input.substr(line_end + 1))};
    std::vector<BundledFile> files = sound_files_;
    // The input takes the place of the sound file with its path, so that no path is in both
    // bundles. The rest is only opened here, while Show loads the whole bundle of the input.
    std::erase_if(files, [&](const BundledFile& sound) { return sound.path == file.path; });
    AssetBundle::Open(std::move(files));  // for it to refer to
    Show({file});
  }

  // Kept for the life of the target, as SoundFiles reads from the disk and encodes a picture. Read
  // works on a copy, which it gives away.
  const std::vector<BundledFile> sound_files_ = SoundFiles();
};

const bool kBundle = FuzzTarget::Register<Bundle>("bundle");
const bool kAsset = FuzzTarget::Register<Asset>("asset");

}  // namespace
}  // namespace skiff
