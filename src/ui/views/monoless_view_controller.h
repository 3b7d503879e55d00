// The controller of a part of a screen, as a plain object. Make it with `NewController`: it joins
// the nearest `MonoAutoCacher` above its object, which keeps it and disposes it with the screen.
#pragma once

#include <memory>

#include "ui/views/auto_cacher_helper.h"
#include "ui/views/base_view.h"

namespace skiff {

class MonolessAutoCacher : public IViewController,
                           public std::enable_shared_from_this<MonolessAutoCacher> {
 public:
  void Dispose() override {}

  void InitUICacheList() { AutoCacherHelper::InitUICacheList(objects_); }
  void AddToUICacheList(SceneObject* go) { AutoCacherHelper::AddToUICacheList(go, objects_); }
  void RemoveFromUICacheList(const SceneObject* go) {
    AutoCacherHelper::RemoveFromUICacheList(go, objects_);
  }
  void DespawnUI(SceneObject* go) { AutoCacherHelper::DespawnUI(go, objects_); }
  void DespawnUIList() { AutoCacherHelper::DespawnUIList(objects_); }

  SceneObject* AddCachedChild(SceneObject* parent, const std::string& templateName) {
    return AutoCacherHelper::AddCachedChild(parent, templateName, objects_);
  }
  static SceneObject* AddChild(SceneObject& parent, const std::string& templateName) {
    return AutoCacherHelper::AddChild(&parent, templateName);
  }

 protected:
  virtual void InitView() {}
  virtual void RegisterEvent() {}
  virtual void OnDispose() {}

 private:
  UICacheList objects_;
};

// `T2` is how it refers to its owner, such as a `Ref`.
template <std::derived_from<BaseView> T1, class T2 = void>
class MonolessViewController : public MonolessViewController<T1> {
 public:
  // Not yet set in `InitView` and `RegisterEvent`.
  T2 master{};
};

template <std::derived_from<BaseView> T1>
class MonolessViewController<T1, void> : public MonolessAutoCacher {
 public:
  // Null after `Dispose`.
  T1* View() const { return view_.get(); }
  Transform* transform() const { return gameObject ? &gameObject->transform() : nullptr; }

  // Builds the view, unless it is live or the object is gone.
  void Setup() {
    if (!gameObject || !BaseView::IsViewDestroy(View())) return;
    InitUICacheList();
    AutoCacherHelper::AddToUIControllerCacheList(shared_from_this(), *gameObject);
    view_ = std::make_unique<T1>();
    view_->Setup(gameObject->transform());
    InitView();
    RegisterEvent();
  }

  void Dispose() override {
    if (BaseView::IsViewDestroy(View()) || std::exchange(disposing_, true)) return;
    auto keep_alive = shared_from_this();
    DespawnUIList();
    OnDispose();
    view_->Dispose();
    view_.reset();
    disposing_ = false;
  }

  Ref<SceneObject> gameObject;

 private:
  std::unique_ptr<T1> view_;
  bool disposing_ = false;
};

// A constructor could not do this: it does not reach a subclass's `InitView`.
template <std::derived_from<MonolessAutoCacher> Controller>
std::shared_ptr<Controller> NewController(SceneObject& object) {
  auto controller = std::make_shared<Controller>();
  controller->gameObject = &object;
  controller->Setup();
  return controller;
}

template <std::derived_from<MonolessAutoCacher> Controller>
std::shared_ptr<Controller> NewController(SceneObject& object,
                                          decltype(Controller::master) master) {
  auto controller = NewController<Controller>(object);
  controller->master = std::move(master);
  return controller;
}

}  // namespace skiff
