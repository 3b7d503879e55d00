#include "core/scene/scene_object_ext.h"

#include <algorithm>

#include "core/log/game_debuger.h"
#include "toolkit/panels/ui_panel.h"
#include "toolkit/ui_tools.h"

namespace skiff::SceneObjectExt {

std::vector<Component*> GetComponentsEasy(const SceneObject& gameObject, const ClassInfo& type) {
  std::vector<Component*> found;
  for (const Transform* child : gameObject.transform().children()) {
    if (Component* component = child->object().GetComponent(type)) found.push_back(component);
  }
  return found;
}

SceneObject* FindCom(SceneObject* UIcomponent, std::string_view childComponentName) {
  if (!UIcomponent) {
    GameDebuger::LogWarning("the gameobject is null");
    return nullptr;
  }
  Transform* child = UIcomponent->transform().Find(childComponentName);
  return child ? &child->object() : nullptr;
}

Transform* GetChildTransform(Transform& root, std::string_view childName) {
  if (root.name() == childName) return &root;
  if (root.children().empty()) return nullptr;
  if (Transform* found = root.Find(childName)) return found;
  for (Transform* child : root.children()) {
    if (Transform* found = GetChildTransform(*child, childName)) return found;
  }
  return nullptr;
}

std::string GetHierarchyWithRoot(const Transform* obj, const Transform* root) {
  if (!obj || obj == root) return "";
  std::string path = obj->name();
  for (const Transform* at = obj->parent(); at && at != root; at = at->parent()) {
    path.insert(0, at->name() + "/");
  }
  return path;
}

Transform* GetTransformRoot(const Component& monoCom) {
  Transform* at = &monoCom.transform();
  for (int level = 0; level < MaxParentLevels; ++level, at = at->parent()) {
    if (!at->parent()) return at;
  }
  return nullptr;
}

void SetParent(SceneObject& gameObject, Transform* parent, bool zeroPosition, bool zeroEulerAngles,
               bool oneScale) {
  Transform& transform = gameObject.transform();
  transform.SetParent(parent);
  if (zeroPosition) transform.SetLocalPosition(Vector3(0));
  if (zeroEulerAngles) transform.SetLocalEulerAngles(Vector3(0));
  if (oneScale) transform.SetLocalScale(Vector3(1));
}

void SetParentKeepLocal(SceneObject& gameObject, Transform* parent) {
  gameObject.transform().SetParent(parent, false);
}

SceneObject* AddChild(SceneObject& parent, const SceneObject* original, float localX, float localY,
                      float localZ) {
  if (!original) return nullptr;
  SceneObject& child = UITools::AddChild(parent, *original);
  child.transform().SetLocalPosition({localX, localY, localZ});
  return &child;
}

SceneObject* AddPoolChild(SceneObject* parent, SceneObject* child, float localX, float localY,
                          float localZ) {
  if (!parent || !child) {
    Log::Info("AddCachedChild Failed");
    return nullptr;
  }
  SetParent(*child, &parent->transform(), false, true, true);
  child->transform().SetLocalPosition({localX, localY, localZ});
  child->SetLayerWithDescendants(parent->layer());
  return child;
}

void ReparentTransform(Transform* parent, Transform* child, int index) {
  if (!parent || !child) return;
  SetParent(child->object(), parent, true, false, false);
  child->SetSiblingIndex(index);
}

void RemoveChildren(SceneObject* go) { RemoveChildren(go ? &go->transform() : nullptr); }

void RemoveChildren(Transform* t) {
  if (t) UITools::DestroyChildren(*t);
}

int ParentPanelDepth(const SceneObject* go) {
  while (go && go->name() != "UICamera" && go->transform().parent()) {
    go = &go->transform().parent()->object();
    if (const UIPanel* panel = go->GetComponent<UIPanel>()) return panel->depth();
  }
  return 0;
}

void ResetPanelsDepth(const SceneObject* go, int depth) {
  if (!go) return;
  std::vector<UIPanel*> panels = go->GetComponentsInChildren<UIPanel>(Inactive::Include);
  if (panels.empty()) return;
  double shift = double(depth) - std::ranges::min(panels, {}, &UIPanel::depth)->depth();
  for (UIPanel* panel : panels) panel->SetDepth(ToInt(panel->depth() + shift));
}

void ResetPanelsDepth(const SceneObject* go, const SceneObject* parent) {
  if (parent) ResetPanelsDepth(go, ToInt(ParentPanelDepth(parent) + 1.0));
}

}  // namespace skiff::SceneObjectExt
