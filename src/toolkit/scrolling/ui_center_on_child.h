// On the parent of a scroll view's items: whenever the view is let go, springs it so that the
// nearest item is in its centre.
#pragma once

#include "toolkit/scrolling/ui_scroll_view.h"
#include "toolkit/ui_callback_list.h"

namespace skiff {

class UICenterOnChild : public Component {
 public:
  SceneObject* centered_object() const { return centered_; }

  void Recenter() { CenterNearest(Vector2(0)); }
  // The active child that would be nearest once the content had moved on by `drift`.
  void CenterNearest(Vector2 drift);
  void CenterOn(Transform& target);

  void SetCallback(Callback callback) { _luaCallback = std::move(callback); }
  // The spring has arrived: calls that callback.
  void onFinished() { _luaCallback(); }
  // Detaches it from its scroll view and that view's scroll bars, until it is next enabled.
  void RemoveForObject();

  float springStrength = 8;
  // A child has been chosen, and the spring sets off.
  std::function<void(SceneObject&)> onCenter;

 private:
  void OnEnable() override { Attach(); }
  void OnStart() override;
  void OnDisable() override { RemoveForObject(); }
  void OnParentChanged() override { Attach(); }
  void OnDestroy() override;

  void Attach();

  Ref<UIScrollView> view_;
  Ref<SceneObject> centered_;
  Callback _luaCallback;
  Callback recenter_;  // as listed with the scroll bars
};

}  // namespace skiff
