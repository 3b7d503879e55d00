#include <cmath>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "figures/figure.h"
#include "toolkit/layout/ui_root.h"
#include "toolkit/ui_tools.h"
#include "toolkit/widgets/ui_texture.h"
#include "ui/hud/hud.h"

namespace skiff {
namespace {

// 1,000 drawn HUD elements, whose targets go round a circle in front of the game camera.
class Crowd {
 public:
  static constexpr int kFramesPerLap = 200;

  explicit Crowd(float radius) : radius_(radius) {
    SceneObject& root = SceneObject::New("UIRoot");
    root.AddComponent<UIRoot>();
    Camera& ui = UITools::AddChild(root).AddComponent<Camera>();
    ui.orthographic = true;
    ui.orthographic_size = 1;
    ui.near_clip = -10;
    Camera& game = SceneObject::New("World").AddComponent<Camera>();
    game.culling_mask = 0;

    for (int i = 0; i < 1000; ++i) {
      UITexture& bar = UITools::AddWidget<UITexture>(root, 0);
      bar.SetMainTexture(&Texture::White());
      Hud& hud = bar.object().AddComponent<Hud>();
      hud.gameCamera = &game;
      hud.uiCamera = &ui;
      hud.target = targets_.emplace_back(&SceneObject::New("Target").transform());
    }
    SceneObject::New("Host").AddComponent<LateCaller>();
    Lap();
    Lap();
  }

  void Lap() {
    for (int frame = 0; frame < kFramesPerLap; ++frame) {
      float angle = glm::radians(360.0f) * float(frame) / kFramesPerLap;
      for (Transform* target : targets_) {
        target->SetPosition({radius_ * std::cos(angle), radius_ * std::sin(angle), 20});
        angle += 1;
      }
      engine_.Step();
    }
  }

  double AllocationsPerFrame() {
    return AllocationsOf([this] { Lap(); }) / kFramesPerLap;
  }

 private:
  class LateCaller : public Component {
    void OnLateFrame() override { Hud::CallUpdateAll(); }
  };

  Engine engine_;
  float radius_;
  std::vector<Transform*> targets_;
};

const Figure kFollowing("allocations a frame, 1,000 HUD elements following", AtMost(0),
                        [] { return Crowd(10).AllocationsPerFrame(); });

const Figure kComingAndGoing("allocations a frame, the same with 20 leaving or entering the view",
                             NoTarget(), [] { return Crowd(15).AllocationsPerFrame(); });

}  // namespace
}  // namespace skiff
