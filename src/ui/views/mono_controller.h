// A controller owns a view: it builds it, wires its events and tears it down with all that it
// spawned. This is the base of those that are components; monoless_view_controller.h has the plain
// ones.
#pragma once

#include "core/scene/scene_object_ext.h"

namespace skiff {

class IViewController {
 public:
  virtual ~IViewController() = default;

  virtual void Dispose() = 0;
};

class IPoolController {
 public:
  virtual ~IPoolController() = default;

  virtual void Spawn() = 0;
  virtual void Despawn() = 0;
};

class MonoController : public Component,
                       public BindableComponent,
                       public IViewController,
                       public IPoolController {
 public:
  // `SceneObjectExt::GetMissingComponent` calls it.
  void BindComponent() final { Setup(); }

  virtual void Setup() {}
  void Dispose() override {}
  void Spawn() override {}
  void Despawn() override {}

 protected:
  virtual void InitView() {}
  virtual void RegisterEvent() {}
};

}  // namespace skiff
