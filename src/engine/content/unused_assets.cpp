/*
 * Frees loaded assets by a search through the graph of objects. `TrackAsset` and `KeepAsset` fill
 * two tables: the assets that may be freed, with what their files refer to, and those from which
 * the search also starts. `UnloadUnusedAssets` posts the search to the main thread, where `Reach`
 * spreads from the scenes' roots, the kept assets and the caller's own. Tracked assets that it has
 * not met are then destroyed, while untracked ones are left alone.
 */
#include "engine/content/unused_assets.h"

#include <unordered_map>
#include <unordered_set>

#include "engine/base/slot.h"
#include "engine/base/thread_pool.h"
#include "engine/reflect/class_info.h"
#include "engine/render/material.h"
#include "engine/scene/scenes.h"

namespace skiff {

namespace {

// Both tables are by instance id.
struct KnownAssets {
  struct Tracked {
    Ref<Object> asset;
    std::vector<Ref<Object>> references;
  };

  void ForgetDestroyed() {
    std::erase_if(tracked, [](const auto& entry) { return !entry.second.asset; });
    std::erase_if(kept, [](const auto& entry) { return !entry.second; });
    // Waiting until the tables have doubled keeps the cost of sweeping in proportion to the
    // additions. With 100 entries left, the next sweep is due at 264.
    forget_at = 2 * (tracked.size() + kept.size()) + 64;
  }
  void ForgetWhenDue() {
    // The limit starts at 0, so the first call sweeps empty tables and sets it to 64.
    if (tracked.size() + kept.size() >= forget_at) ForgetDestroyed();
  }

  std::unordered_map<int, Tracked> tracked;
  std::unordered_map<int, Ref<Object>> kept;
  size_t forget_at = 0;
};

// Everything that can be reached from what was added.
class Reach {
 public:
  void Add(Reflected* instance) {
    // `insert` tells whether the instance is new. Each is thus visited once, and the search ends
    // in spite of cycles such as parent and child.
    if (instance && reached_.insert(instance).second) unvisited_.push_back(instance);
  }

  void Spread() {
    // A list in place of recursion, so that a long chain of references does not use up the stack.
    while (!unvisited_.empty()) {
      Reflected& instance = *unvisited_.back();
      unvisited_.pop_back();
      Visit(instance);
    }
  }

  bool Includes(const Object& object) const { return reached_.contains(&object); }

 private:
  void Add(const Value& value) {
    if (value.is(Value::Kind::Table)) {
      for (const Value& item : value.table().items) Add(item);
      for (const auto& field : value.table().fields) Add(field.second);
    } else if (value.is(Value::Kind::Shared)) {
      // Held until the search is over. The address of a freed record could otherwise come back for
      // another one, which would then pass for visited.
      Add(records_.emplace_back(value.shared()).get());
    } else {
      Add(value.object());
    }
  }

  void Visit(Reflected& instance) {
    auto* object = dynamic_cast<Object*>(&instance);
    if (object) AddFileReferences(*object);
    // For a scene object the search goes on through its components and relatives, and its own
    // stored properties are not read.
    if (auto* node = dynamic_cast<SceneObject*>(object)) return AddNeighbours(*node);
    if (auto* component = dynamic_cast<Component*>(object)) Add(&component->object());
    if (auto* material = dynamic_cast<Material*>(object)) {
      Add(material->shader());
      for (Texture* texture : material->Textures()) Add(texture);
    }
    // Other properties may make what they give, as a renderer does its own material.
    for (const PropertyInfo* property : instance.Class().StoredProperties()) {
      Guarded([&] { Add(property->Get(&instance)); });
    }
  }

  void AddFileReferences(const Object& asset) {
    auto& tracked = Slot<KnownAssets>().tracked;
    auto found = tracked.find(asset.instance_id());
    if (found == tracked.end()) return;
    for (const Ref<Object>& reference : found->second.references) Add(reference.get());
  }

  // Going up as well as down, a reference to any one part reaches the whole hierarchy, and with it
  // the root under which a template is tracked. The null parent of a root is ignored by `Add`.
  void AddNeighbours(const SceneObject& node) {
    for (Component* component : node.components()) Add(component);
    for (Transform* child : node.transform().children()) Add(child);
    Add(node.transform().parent());
  }

  std::unordered_set<const Reflected*> reached_;
  std::vector<Reflected*> unvisited_;
  // A getter's record might otherwise be gone before its visit.
  std::vector<std::shared_ptr<Shared>> records_;
};

void DestroyUnreached(const std::vector<Object*>& also_used) {
  auto& known = Slot<KnownAssets>();
  Reach reach;
  for (SceneObject* root : Scenes::Roots()) reach.Add(root);
  for (const auto& entry : known.kept) reach.Add(entry.second.get());
  for (Object* object : also_used) reach.Add(object);
  reach.Spread();

  // Collected first, so that nothing is destroyed while the table is being walked. These are Refs
  // because destroying one asset may take others in the list with it.
  std::vector<Ref<Object>> unused;
  for (const auto& entry : known.tracked) {
    Object* asset = entry.second.asset;
    if (asset && !reach.Includes(*asset)) unused.push_back(asset);
  }
  for (Object* asset : unused) DestroyNow(asset);
  known.ForgetDestroyed();
}

}  // namespace

void TrackAsset(Object& asset, std::vector<Ref<Object>> references) {
  auto& known = Slot<KnownAssets>();
  known.ForgetWhenDue();
  // Tracking an asset again replaces its earlier references.
  known.tracked[asset.instance_id()] = {&asset, std::move(references)};
}

void KeepAsset(Object& asset) {
  auto& known = Slot<KnownAssets>();
  known.ForgetWhenDue();
  known.kept[asset.instance_id()] = &asset;
}

bool IsKeptAsset(const Object& asset) {
  return Slot<KnownAssets>().kept.contains(asset.instance_id());
}

void UnloadAsset(Object& asset) {
  // A scene object or component has to be tracked to be destroyed here. Other kinds of asset are
  // destroyed whether they are tracked or not.
  bool in_hierarchy = dynamic_cast<SceneObject*>(&asset) || dynamic_cast<Component*>(&asset);
  if (in_hierarchy && !Slot<KnownAssets>().tracked.contains(asset.instance_id())) {
    throw std::invalid_argument("\"" + asset.name() + "\" is not an asset");
  }
  DestroyNow(&asset);
}

std::shared_ptr<AsyncOperation> UnloadUnusedAssets(
    std::function<std::vector<Object*>()> also_used) {
  auto operation = std::make_shared<AsyncOperation>();
  PostToMainThread([operation, also_used = std::move(also_used)] {
    // `also_used` is asked when the task runs, not when it is posted, so it can name what is in
    // use by then.
    DestroyUnreached(also_used ? also_used() : std::vector<Object*>());
    operation->Finish();
  });
  return operation;
}

}  // namespace skiff
