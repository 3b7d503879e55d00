/*
 * Parses JSON text into a hierarchy of scene objects. `TemplateReader` goes over it three times:
 * it makes the objects with their own attributes and bare components, sets the components'
 * properties once the whole tree is there to refer to, and reports the components as loaded. It
 * notes the object and key it is at, so that one handler in `Read` can say where anything failed.
 * `ParseTemplate` destroys the root if reading throws, and the asset format for template files
 * goes through it too.
 */
#include "engine/content/object_template.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/base/text.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_graph.h"

namespace skiff {
namespace {

using Json = nlohmann::ordered_json;

// Makes all objects and components first and sets the properties afterwards, so that a reference
// can point anywhere in the template.
class TemplateReader {
 public:
  TemplateReader(SceneObject& root, const AssetResolver& find_asset)
      : root_(root), find_asset_(find_asset) {}

  void Read(const Json& description) {
    try {
      ReadObject(root_, description);
      for (const auto& [component, properties] : components_)
        SetProperties(*component, *properties);
    } catch (const std::exception& failure) {
      // Whatever was thrown, by the JSON library as well, gets the place added. A component
      // without a "type", for example, is reported under the key "components".
      throw FormatError(
          fmt::format("at \"{}\", key \"{}\": {}", at_->Path(), key_, failure.what()));
    }
    // Outside the try block, so what is thrown here passes on without a place. All properties are
    // set by now.
    for (const auto& [component, properties] : components_) Lifecycle::Loaded(*component);
  }

 private:
  static constexpr int kDeepestValue = 16;

  static const Json& Expect(const Json& json, Json::value_t type, const char* what) {
    if (json.type() != type) throw FormatError(fmt::format("{} expected", what));
    return json;
  }

  void ReadObject(SceneObject& object, const Json& description) {
    // Children wait until the other keys are done, so that a child can take its parent's layer
    // even when "layer" is written after "children".
    const Json* children = nullptr;
    at_ = &object;
    for (const auto& [key, json] :
         Expect(description, Json::value_t::object, "an object").items()) {
      key_ = key;
      if (key == "children") {
        children = &Expect(json, Json::value_t::array, "a list");
      } else if (key == "components") {
        for (const Json& entry : Expect(json, Json::value_t::array, "a list")) {
          const std::string& type = entry.at("type").get_ref<const std::string&>();
          // Entries are kept by address, so the document must stay alive and unchanged until
          // `Read` returns.
          components_.emplace_back(&object.AddComponent(FromValue<ClassInfo>(ToValue(type))),
                                   &entry);
        }
      } else {
        SetAttribute(object, key, ReadValue(json));
      }
    }
    if (!children) return;
    for (const Json& child : *children)
      ReadObject(SceneObject::New("", &object.transform()), child);
  }

  static void SetAttribute(SceneObject& object, const std::string& key, const Value& value) {
    if (key == "name") return object.SetName(FromValue<std::string>(value));
    if (key == "layer") return object.SetLayer(FromValue<int>(value));
    if (key == "active") return object.SetActive(FromValue<bool>(value));
    if (key == "position") return object.transform().SetLocalPosition(FromValue<Vector3>(value));
    if (key == "rotation") return object.transform().SetLocalEulerAngles(FromValue<Vector3>(value));
    if (key == "scale") return object.transform().SetLocalScale(FromValue<Vector3>(value));
    throw FormatError("an object has no such key");
  }

  void SetProperties(Component& component, const Json& properties) {
    at_ = &component.object();
    for (const auto& [key, json] : properties.items()) {
      key_ = key;
      // The "type" was used up in making the component and is not a property.
      if (key != "type") component.Class().RequireProperty(key).Set(&component, ReadValue(json));
    }
  }

  Value ReadValue(const Json& json, int depth = 0) {
    if (json.is_null()) return {};
    if (json.is_boolean()) return ToValue(json.get<bool>());
    if (json.is_number()) return ToValue(json.get<double>());
    if (json.is_string()) return ToValue(json.get<std::string>());
    // An object with a "ref" or "asset" key is a reference whatever else it has, so a table cannot
    // use these as names of its own. For a list `contains` gives false, and it goes on to become a
    // table.
    if (json.contains("ref")) return Narrow(FindObject(json["ref"].get<std::string>()), json);
    if (json.contains("asset")) return Narrow(FindAsset(json["asset"].get<std::string>()), json);
    // Stands after the plain kinds and the references, which are still read at depth 16. Tables
    // can nest 16 deep, at depths 0 to 15.
    if (depth == kDeepestValue) throw FormatError("the value is nested too deeply");

    Table table;
    for (const auto& [key, item] : json.items()) {
      Value value = ReadValue(item, depth + 1);
      // For a list, `items` gives the index as the key, which is not needed.
      json.is_array() ? table.items.push_back(std::move(value)) : table.Add(key, std::move(value));
    }
    return ToValue(std::move(table));
  }

  Object* FindObject(const std::string& path) {
    Transform* found = root_.transform().Find(path);
    if (!found) throw FormatError("the template has no object " + path);
    return &found->object();
  }

  // The rest of a template is still of use when one of its assets is missing.
  Object* FindAsset(const std::string& path) {
    // A resolver replaces the built-in resources altogether: what it does not find is not looked
    // for there.
    Object* found = find_asset_ ? find_asset_(path) : Resources::Load(path);
    if (!found) Log::Error(fmt::format("The asset {} that {} needs is missing", path, at_->Path()));
    return found;
  }

  // The component that a reference's "type" asks for.
  static Value Narrow(Object* target, const Json& reference) {
    // A missing asset is null and fails the cast too. It is passed on as it is, as is an asset
    // that is no scene object, even if the reference has a "type".
    auto* object = dynamic_cast<SceneObject*>(target);
    if (!object || !reference.contains("type")) return ToValue(target);
    const ClassInfo& type = FromValue<ClassInfo>(ToValue(reference["type"].get<std::string>()));
    Component* component = object->GetComponent(type);
    if (!component) throw FormatError(fmt::format("{} has no {}", object->Path(), type.name));
    return ToValue(component);
  }

  SceneObject& root_;
  // Only referred to, so the resolver must outlive the reader. `ParseTemplate` uses the reader
  // within a single expression.
  const AssetResolver& find_asset_;
  std::vector<std::pair<Component*, const Json*>> components_;
  // Where reading has got to, for the message of a failure.
  SceneObject* at_ = &root_;
  std::string key_;
};

// Copying a document, as an ordered one does when it grows, recurses as deep as it is nested.
Json Parse(std::string_view text) {
  try {
    return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
      // Each level of objects adds two to the depth, the object and its "children" list. A list of
      // components, an entry in it and 16 nested tables fit in the 32 on top. Throwing here stops
      // the parser before it builds anything deeper.
      if (depth > 2 * Transform::kMaxDepth + 32)
        throw FormatError("the template is nested too deeply");
      return true;
    });
  } catch (const Json::exception& failure) {
    // Callers then have one type to catch. The error from the callback is no Json::exception and
    // passes by unchanged.
    throw FormatError(failure.what());
  }
}

const AssetFormat kTemplates({".prefab", ".scene"}, [](const AssetFile& file) -> Object& {
  SceneObject& root = ParseTemplate(file.bytes, file.find_asset);
  // The name of the file replaces any "name" that the top object has.
  root.SetName(std::string(FileStem(file.path)));
  return root;
});

}  // namespace

SceneObject& ParseTemplate(std::string_view json, const AssetResolver& find_asset) {
  // Comes before the root is made, so that malformed text leaves nothing to destroy.
  Json description = Parse(json);
  SceneObject& root = SceneGraph::NewTemplate("");
  try {
    TemplateReader(root, find_asset).Read(description);
  } catch (const std::exception&) {
    DestroyNow(&root);
    throw;
  }
  return root;
}

}  // namespace skiff
