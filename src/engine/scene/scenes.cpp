/*
 * Keeps the list of loaded scenes and the map of top objects. Scenes are told apart by rising
 * numbers, and the number counts at the top of a hierarchy, so a lookup climbs to the root first.
 * Load clones its content as a template, makes room if asked, and moves the copy's children into
 * the new scene before they are refreshed. Loading and unloading leave at least one scene, which
 * the active number relies on.
 */
#include "engine/scene/scenes.h"

#include <algorithm>

#include "engine/base/slot.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_graph.h"

namespace skiff {

SceneObject& SceneGraph::NewTemplate(std::string name) {
  auto* object = new SceneObject;
  detail::Adopt(std::unique_ptr<Object>(object));
  object->SetName(std::move(name));
  // Must come before Attach, whose Refresh would otherwise see the default scene number 0 instead
  // of a template.
  object->scene_ = kNoScene;
  object->transform_ = &Create<Transform>();
  object->Attach(*object->transform_);
  return *object;
}

void SceneGraph::Enter(SceneObject& object, Transform* parent) {
  // SetParent does its own Refresh, so just this branch needs one.
  if (!parent) {
    SceneGraph& graph = Slot<SceneGraph>();
    graph.Place(object, graph.active);
    Lifecycle::Refresh({&object});
    return;
  }
  try {
    object.transform().SetParent(parent, false);
  } catch (const std::exception&) {
    DestroyNow(&object);
    throw;
  }
}

SceneObject& SceneGraph::RootOf(const SceneObject& object) {
  Transform* top = &object.transform();
  while (top->parent()) top = top->parent();
  return top->object();
}

void SceneGraph::Place(SceneObject& root, int scene) {
  root.scene_ = scene;
  if (scene == kNoScene) {
    roots.erase(root.handle().generation);
  } else {
    // A root that changes scenes overwrites its own entry and keeps its place in the order.
    roots[root.handle().generation] = &root;
  }
}

namespace Scenes {
namespace {

// Names may repeat; the scene loaded first wins.
const SceneGraph::Scene* Find(std::string_view name) {
  for (const auto& scene : Slot<SceneGraph>().scenes) {
    if (scene.name == name) return &scene;
  }
  return nullptr;
}

// Takes the scenes off the list before their objects hear of it, so that whatever those make as
// they go lands in a scene that stays.
template <class Predicate>
void UnloadWhere(Predicate goes) {
  SceneGraph& graph = Slot<SceneGraph>();
  std::erase_if(graph.scenes, [&](const auto& scene) { return goes(scene.number); });
  // There is a front scene left: Load has just added its own, and Unload refuses to remove the
  // last.
  if (goes(graph.active)) graph.active = graph.scenes.front().number;
  for (SceneObject* root : Roots()) {
    int scene = SceneGraph::SceneOf(*root);
    // Kept objects carry a negative number, which Load's "less than" test would match too, so
    // negatives are ruled out first.
    if (scene >= 0 && goes(scene)) DestroyNow(root);
  }
}

}  // namespace

void Load(const std::string& name, const SceneObject& content, Mode mode) {
  SceneGraph& graph = Slot<SceneGraph>();
  // Copied before anything is unloaded, so a failing clone leaves the scenes as they were.
  SceneObject& copy = CloneAsTemplate(content);
  int number = ++graph.last_number;
  graph.scenes.push_back({number, name});
  // With number 5, scenes 0 to 4 go and 5 becomes active, being the one left.
  if (mode == Mode::Replace) UnloadWhere([&](int other) { return other < number; });

  std::vector<SceneObject*> roots;
  // Collected first, as SetParent takes each child out of the list being read.
  for (Transform* child : copy.transform().children()) roots.push_back(&child->object());
  for (SceneObject* root : roots) {
    // Local placement is kept, so the container's own transform has no effect. The child is still
    // in no scene until Place.
    root->transform().SetParent(nullptr, false);
    graph.Place(*root, number);
  }
  DestroyNow(&copy);
  // One call for all, after the last is placed, so that waking components find the other roots
  // there.
  Lifecycle::Refresh(roots);
}

bool Unload(std::string_view name) {
  const SceneGraph::Scene* scene = Find(name);
  if (!scene || Slot<SceneGraph>().scenes.size() == 1) return false;
  // The number is copied because `scene` points into the list that is about to shrink.
  UnloadWhere([number = scene->number](int other) { return other == number; });
  return true;
}

std::vector<std::string> Loaded() {
  std::vector<std::string> names;
  for (const auto& scene : Slot<SceneGraph>().scenes) names.push_back(scene.name);
  return names;
}

bool IsLoaded(std::string_view name) { return Find(name) != nullptr; }

std::string Active() {
  const SceneGraph& graph = Slot<SceneGraph>();
  return std::find_if(graph.scenes.begin(), graph.scenes.end(),
                      [&](const auto& scene) { return scene.number == graph.active; })
      ->name;
}

bool SetActive(std::string_view name) {
  const SceneGraph::Scene* scene = Find(name);
  if (scene) Slot<SceneGraph>().active = scene->number;
  return scene != nullptr;
}

void Keep(SceneObject& object) {
  // A template stays out of the map of roots.
  if (SceneGraph::SceneOf(object) == SceneGraph::kNoScene) return;
  Slot<SceneGraph>().Place(SceneGraph::RootOf(object), SceneGraph::kKept);
}

std::vector<SceneObject*> Roots() {
  std::vector<SceneObject*> roots;
  for (const auto& [age, root] : Slot<SceneGraph>().roots) roots.push_back(root);
  return roots;
}

}  // namespace Scenes
}  // namespace skiff
