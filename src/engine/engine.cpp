/*
 * Sets up the shared slots, steps the frame and takes everything down again. Slots are made after
 * `current` is set and torn down before it is cleared, so code that runs in between can still
 * reach the engine.
 */
#include "engine/engine.h"

#include <stdexcept>

#include "engine/internals.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/object_table.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"

namespace skiff {
namespace {

std::atomic<Engine*> current;
thread_local bool on_main_thread = false;

}  // namespace

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
  if (current) throw std::logic_error("There is an engine already");
  detail::TearDownSlots();
  // Must come before `StartTime`, which takes its clock from the current engine.
  current = this;
  on_main_thread = true;

  // Made first so that they go last: the destructor of any other slot may use them.
  Events();
  Host::Current() = options_.host;
  detail::StartTime();
  Slot<ObjectTable>();
}

Engine::~Engine() {
  Lifecycle::Quit();
  for (SceneObject* root : Scenes::Roots()) DestroyNow(root);
  Slot<ObjectTable>().DestroyAll();

  Events().stopping();
  // Threads finish before the slots go, since work left in the pool could otherwise reach for a
  // slot that is gone.
  detail::DrainThreadPool();
  detail::TearDownSlots();
  current = nullptr;
  on_main_thread = false;
}

Engine* Engine::Current() { return current; }

bool Engine::OnMainThread() const { return on_main_thread; }

void Engine::Step() {
  EngineEvents& events = Events();
  Lifecycle& components = Slot<Lifecycle>();
  Scheduler& scheduler = Slot<Scheduler>();

  detail::AdvanceTime();
  detail::RunPostedActions();
  events.input();
  components.Start();
  // A slow frame may run this several times and a fast one not at all. Time has to be advanced
  // first, as that decides how many steps are due.
  while (detail::TakePhysicsStep()) {
    components.PhysicsStep();
    scheduler.Resume(Wait::For::PhysicsStep);
  }
  components.Frame();
  scheduler.Resume(Wait::For::Frame);
  scheduler.MakeDueCalls();
  events.animate();
  components.LateFrame();
  events.layout();
  events.draw();
  components.EndOfFrame();
  scheduler.Resume(Wait::For::EndOfFrame);
  Slot<ObjectTable>().EndFrame();
  events.frame_ended();
}

void Engine::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) != paused) Lifecycle::Pause(paused);
}

void Engine::SetFocused(bool focused) {
  if (std::exchange(focused_, focused) != focused) Lifecycle::Focus(focused);
}

}  // namespace skiff
