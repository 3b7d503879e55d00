/*
 * Makes the start-up views from their templates and finds their elements, throwing a runtime_error
 * at the first lookup that fails. A view is instantiated first and searched by path afterwards, so
 * a template that doesn't fit its controller fails while the view is set up. The remaining
 * functions turn a view into plain text and button paths, which a view passes on through the
 * signal of DialogShown.
 */
#include "startup/views/built_in_view.h"

#include "engine/content/asset.h"
#include "toolkit/controls/ui_button.h"
#include "toolkit/input/ui_camera.h"
#include "toolkit/text/printer/markup.h"
#include "toolkit/text/ui_label.h"
#include "toolkit/ui_tools.h"

namespace skiff {
namespace {

struct Dialogs {
  Signal<const std::string&, const std::string&, const std::vector<std::string>&> shown;
};

// The walk stops before the view itself, so a button on the view's own object doesn't turn every
// label below it into a caption. A label on the same object as a button does count as one.
bool IsCaption(const UILabel& label, const SceneObject& view) {
  for (const Transform* at = &label.transform(); at && at != &view.transform(); at = at->parent()) {
    if (at->object().GetComponent<UIButton>()) return true;
  }
  return false;
}

}  // namespace

const SceneObject& RequireTemplate(const std::string& resource) {
  auto* original = Resources::Load<SceneObject>(resource);
  if (!original) throw std::runtime_error("The package lacks the template resources/" + resource);
  return *original;
}

SceneObject& InstantiateView(const std::string& resource, SceneObject* parent) {
  UICamera* camera = UICamera::EventHandler();
  if (!parent && !camera) throw std::runtime_error("There is no UI camera to show " + resource);
  return UITools::AddChild(parent ? *parent : camera->object(), RequireTemplate(resource));
}

SceneObject& FindElement(const Component& view, const std::string& path) {
  Transform* element = view.transform().Find(path);
  if (!element) throw std::runtime_error("The view " + view.name() + " has no element " + path);
  return element->object();
}

void ThrowMissingComponent(const SceneObject& element) {
  throw std::runtime_error("The element " + element.Path() + " lacks the component its view needs");
}

Signal<const std::string&, const std::string&, const std::vector<std::string>&>& DialogShown() {
  return Slot<Dialogs>().shown;
}

std::string TextOf(const SceneObject& view) {
  std::string text;
  for (const UILabel* label : view.GetComponentsInChildren<UILabel>()) {
    // Symbols go first, so a label of nothing but markup counts as empty and adds no stray space:
    // "A", "" and "B" give "A B".
    std::string line = MirelText::StripSymbols(label->text());
    if (line.empty() || IsCaption(*label, view)) continue;
    text += (text.empty() ? "" : " ") + line;
  }
  return text;
}

std::vector<std::string> ButtonsOf(const SceneObject& view) {
  std::vector<std::string> paths;
  for (const UIButton* button : view.GetComponentsInChildren<UIButton>()) {
    paths.push_back(UITools::ShortestPathTo(button->object()));
  }
  return paths;
}

std::vector<std::string> ButtonsOf(std::initializer_list<const UIButton*> buttons) {
  std::vector<std::string> paths;
  for (const UIButton* button : buttons) {
    // The caller may list hidden buttons too, so they are dropped here.
    if (button->object().active()) paths.push_back(UITools::ShortestPathTo(button->object()));
  }
  return paths;
}

}  // namespace skiff
