// The controller of a screen, as a component on the screen's object:
//
//   class ShopController : public MonoViewController<ShopView> {
//     void InitView() override { View()->Title_UILabel->SetText("Shop"); }
//   };
//   auto& shop = SceneObjectExt::GetMissingComponent<ShopController>(object);
//   shop.Dispose();
#pragma once

#include <memory>

#include "ui/views/auto_cacher_helper.h"
#include "ui/views/base_view.h"

namespace skiff {

// Keeps the objects that it spawned, and the plain controllers that were made below it.
class MonoAutoCacher : public MonoController {
 public:
  void InitUICacheList();
  // The controllers, and then the objects.
  void DespawnUIList();

  SceneObject* AddCachedChild(SceneObject* parent, const std::string& templateName);
  void AddToUIControllerCacheList(const ControllerRef& controller);

  // These put the new child's panels above the nearest panel that holds it, and do not list it.
  static SceneObject& AddChild(SceneObject& parent, const SceneObject& original);
  static SceneObject* AddChild(SceneObject& parent, const std::string& templateName);
  template <class T>
  static T* AddChild(SceneObject& parent, const std::string& templateName) {
    SceneObject* child = AddChild(parent, templateName);
    return child ? &SceneObjectExt::GetMissingComponent<T>(*child) : nullptr;
  }

 private:
  UICacheList objects_;
  UIControllerCacheList controllers_;
};

template <std::derived_from<BaseView> T>
class MonoViewController : public MonoAutoCacher {
 public:
  // Null before `Setup` and after `Dispose`.
  T* View() const { return view_.get(); }

  // Builds the view, unless it is live.
  void Setup() override {
    if (!BaseView::IsViewDestroy(View())) return;
    InitUICacheList();
    view_ = std::make_unique<T>();
    view_->Setup(transform());
    InitView();
    RegisterEvent();
  }

  // Ends by destroying this component. The view's object stays.
  void Dispose() override {
    if (std::exchange(disposed_, true)) return;
    if (!BaseView::IsViewDestroy(View())) {
      OnDispose();
      DespawnUIList();
      view_->Dispose();
    }
    view_.reset();
    DestroyNow(this);
  }

 protected:
  virtual void OnDispose() {}

 private:
  std::unique_ptr<T> view_;
  bool disposed_ = false;
};

}  // namespace skiff
