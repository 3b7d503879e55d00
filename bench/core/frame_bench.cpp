#include "core/timers/js_timer.h"
#include "core/timers/update_manager.h"
#include "engine/engine.h"
#include "engine/scene/scene_object.h"
#include "figures/figure.h"

namespace skiff {
namespace {

constexpr int kComponents = 10'000;
constexpr int kTimers = 1'000;
constexpr int kFrames = 120;

// Rejoins the late-update dispatcher every frame, as a label does whose text keeps changing.
struct Busy : Component, UpdateManager::ILateUpdateObj {
  void OnFrame() override { UpdateManager::Add(*this); }
  void CustomLateUpdate() override { UpdateManager::Remove(*this); }
};

struct Idle : Component {};

class Game {
 public:
  template <class T>
  void Add(int count) {
    for (int i = 0; i < count; ++i) SceneObject::New("Object").AddComponent<T>();
  }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      clock_->Advance(1.0 / 60);
      engine_.Step();
      UpdateManager::CallLateUpdate();
    }
  }

 private:
  std::shared_ptr<ManualClock> clock_ = std::make_shared<ManualClock>();
  Engine engine_{{.clock = clock_}};
};

const Figure kAllocations("allocations in 120 frames of 10,000 components, 1,000 timers", AtMost(0),
                          [] {
                            Game game;
                            game.Add<Busy>(kComponents);
                            int calls = 0;
                            auto count = [&](auto...) { ++calls; };
                            for (int i = 0; i < kTimers / 2; ++i) {
                              JSTimer::Instance().SetupTimer(std::to_string(i), count);
                              JSTimer::Instance().SetupCoolDown(std::to_string(i), 3600, count,
                                                                count);
                            }
                            game.Run(kFrames);

                            calls = 0;
                            double allocations = AllocationsOf([&] { game.Run(kFrames); });
                            if (calls < kTimers) throw std::logic_error("the timers did not run");
                            return allocations;
                          });

double BestFrameTimeWith(int idle_components) {
  Game game;
  game.Add<Idle>(idle_components);
  game.Run(kFrames);
  double best = 1e9;
  for (int round = 0; round < 50; ++round)
    best = std::min(best, SecondsOf([&] { game.Run(2000); }));
  return best;
}

const Figure kIdle("frame with 10,000 components without hooks / with one", AtMost(1.2),
                   [] { return BestFrameTimeWith(kComponents) / BestFrameTimeWith(1); });

}  // namespace
}  // namespace skiff
