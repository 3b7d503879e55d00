// What the start-up views share: each is one instance, made from a template of the built-in
// resources, that finds its elements by path. A missing template or element throws, naming it.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "engine/base/slot.h"
#include "engine/scene/scene_object.h"

namespace skiff {

class UIButton;

const SceneObject& RequireTemplate(const std::string& resource);

// Under `parent`, or without one under the UI camera that handles events.
SceneObject& InstantiateView(const std::string& resource, SceneObject* parent = nullptr);

SceneObject& FindElement(const Component& view, const std::string& path);

[[noreturn]] void ThrowMissingComponent(const SceneObject& element);

// Raised as a view shows that waits for the user's answer (a message, an update prompt, the
// agreement), with what that view is called, its text and the paths of its buttons that show:
// for a host without a screen, which presses them by path.
Signal<const std::string&, const std::string&, const std::vector<std::string>&>& DialogShown();

// The text of the labels under `view` that show, as they read, but for the buttons' captions.
std::string TextOf(const SceneObject& view);
// The buttons under `view` that show, each by the shortest path that finds it alone.
std::vector<std::string> ButtonsOf(const SceneObject& view);
// The same of these buttons, in this order.
std::vector<std::string> ButtonsOf(std::initializer_list<const UIButton*> buttons);

template <class T>
T* FindElement(const Component& view, const std::string& path) {
  SceneObject& element = FindElement(view, path);
  T* component = element.GetComponent<T>();
  if (!component) ThrowMissingComponent(element);
  return component;
}

// The base of a view's controller `T`, which has `void SetUp()` to wire a new view.
template <class T>
class BuiltInView : public Component {
 public:
  // Null while the view is closed.
  static T* instance() { return Slot<Ref<T>>(); }

  static void CloseView() {
    if (T* open = std::exchange(Slot<Ref<T>>(), nullptr)) DestroyNow(&open->object());
  }

 protected:
  static T& Open(const std::string& resource, SceneObject* parent = nullptr) {
    if (!instance()) {
      T& controller = InstantiateView(resource, parent).GetOrAddComponent<T>();
      controller.SetUp();
      Slot<Ref<T>>() = &controller;
    }
    return *instance();
  }
};

}  // namespace skiff
