// The view of the root UI object.
#pragma once

#include "ui/views/base_view.h"

namespace skiff {

class GameRoot final : public BaseView {
 public:
  static constexpr char NAME[] = "GameRoot";

  Ref<SceneObject> UIModuleRoot;
  Ref<SceneObject> UITipsRoot;

 private:
  void InitElementBinding() override {
    Bind(UIModuleRoot, "UIRoot");
    Bind(UITipsRoot, "UIRoot/UITipsRoot");
  }
};

}  // namespace skiff
