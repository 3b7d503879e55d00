/*
 * Exposes scene objects: making, finding and copying them, switching them on and off, and reaching
 * their components. Component types arrive from scripts as `ClassInfo` values at run time, so the
 * helpers here either pass them to the object's own lookup or collect all components and filter
 * them. Searches for a single thing give nil when they find nothing.
 */
#include "engine/content/object_template.h"
#include "engine/reflect/describe.h"
#include "engine/scene/scenes.h"

namespace skiff {
namespace {

// The list is taken by value, so the erasing never touches the object's own components. Those that
// remain keep their order.
std::vector<Component*> OfType(std::vector<Component*> components, const ClassInfo& type) {
  // A type without a cast function matches nothing, which gives an empty list and avoids calling a
  // null one.
  std::erase_if(components, [&](Component* each) { return !type.cast || !type.cast(each); });
  return components;
}

// The templated search needs its type at compile time, so it is asked for every `Component` and
// the script's type is applied afterwards.
std::vector<Component*> InChildren(SceneObject& self, const ClassInfo& type,
                                   std::optional<bool> include_inactive) {
  // Left out, the flag counts as false and inactive objects are skipped.
  Inactive inactive = include_inactive.value_or(false) ? Inactive::Include : Inactive::Skip;
  return OfType(self.GetComponentsInChildren<Component>(inactive), type);
}

// The search starts at the object itself and climbs to the root, so the nearest match wins.
// Nothing here checks whether an object is active.
Component* InParents(SceneObject& self, const ClassInfo& type) {
  for (Transform* at = &self.transform(); at; at = at->parent()) {
    if (Component* found = at->object().GetComponent(type)) return found;
  }
  return nullptr;
}

// `activeSelf` is read-only and is changed by `SetActive`; `isActive` also depends on the
// ancestors, so it may stay false after `SetActive(true)`.
const auto kSceneObject =
    Describe<SceneObject, Object>("SceneObject", "A named node of a scene that carries components.")
        .Static("New(name, parent)", &SceneObject::New)
        .Static("Find(path)", &SceneObject::Find)
        .Doc("The first active object whose path ends in `path`.")
        .Static("Instantiate(original, parent)", &Instantiate)
        .Doc("A copy of a template or a live object, with everything below it.")
        .Property("transform", &SceneObject::transform)
        .Property("path", &SceneObject::Path)
        .Property("layer", &SceneObject::layer, &SceneObject::SetLayer)
        .Property("activeSelf", &SceneObject::active_self)
        .Property("isActive", &SceneObject::active)
        .Doc("Active itself, under active ancestors, and in a scene.")
        .Method("SetActive(active)", &SceneObject::SetActive)
        .Method("SetLayerWithDescendants(layer)", &SceneObject::SetLayerWithDescendants)
        .Method("KeepAcrossScenes()", &Scenes::Keep)
        .Method("FindChild(path)",
                [](SceneObject& self, std::string_view path) -> SceneObject* {
                  // The search runs over transforms, so the result has to be led back to its
                  // object, and only if there is one.
                  Transform* found = self.transform().Find(path);
                  return found ? &found->object() : nullptr;
                })
        .Doc("The descendant at a path of names, active or not.")
        .Method("AddComponent(type)",
                [](SceneObject& self, const ClassInfo& type) -> Component& {
                  return self.AddComponent(type);
                })
        .Method("GetComponent(type)",
                [](SceneObject& self, const ClassInfo& type) { return self.GetComponent(type); })
        .Method("GetOrAddComponent(type)",
                [](SceneObject& self, const ClassInfo& type) -> Component& {
                  // Adding happens only when the lookup fails, so a script may call this
                  // repeatedly without piling up components.
                  Component* found = self.GetComponent(type);
                  return found ? *found : self.AddComponent(type);
                })
        .Method("GetComponents(type)",
                [](SceneObject& self, const ClassInfo& type) {
                  return OfType(self.components(), type);
                })
        .Method("GetComponentInChildren(type, includeInactive)",
                [](SceneObject& self, const ClassInfo& type, std::optional<bool> include_inactive) {
                  // The whole subtree is collected even though one component is wanted, so this
                  // costs as much as the plural form.
                  std::vector<Component*> found = InChildren(self, type, include_inactive);
                  return found.empty() ? nullptr : found.front();
                })
        .Method("GetComponentsInChildren(type, includeInactive)", &InChildren)
        .Method("GetComponentInParents(type)", &InParents);

}  // namespace
}  // namespace skiff
