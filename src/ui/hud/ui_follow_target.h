// Keeps its object at the world position of another, plus an offset.
#pragma once

#include "engine/scene/scene_object.h"

namespace skiff {

class UIFollowTarget final : public Component {
 public:
  void Setup(SceneObject* obj, Vector3 offset = Vector3(0)) {
    mTarget = obj;
    mOffset = offset;
  }
  // With the flag, it stays where it now is relative to `obj`.
  void Setup(SceneObject* obj, bool keepCurrentOffset) {
    bool keep = obj && keepCurrentOffset;
    Setup(obj, keep ? transform().position() - obj->transform().position() : Vector3(0));
  }

  Ref<SceneObject> mTarget;
  Vector3 mOffset{0};

 private:
  void OnLateFrame() override {
    if (mTarget) transform().SetPosition(mTarget->transform().position() + mOffset);
  }
};

}  // namespace skiff
