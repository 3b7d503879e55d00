// The engine owns everything: scene objects, routines, threads and slots. There is one at a time,
// and the thread that made it is the main thread.
#pragma once

#include <memory>
#include <string_view>

#include "engine/base/signal.h"
#include "engine/base/slot.h"
#include "engine/host/clock.h"
#include "engine/host/host.h"

namespace skiff {

// Where whole systems join the frame. `Engine::Step` runs, in this order:
//
//   actions posted from other threads
//   `input`
//   OnStart of the components that have not had it
//   OnPhysicsStep and the routines waiting for one, once for each step that is due
//   OnFrame
//   routines and delayed calls that are due
//   `animate`
//   OnLateFrame
//   `layout`, then `draw`
//   OnEndOfFrame and the routines waiting for it
//   deferred destruction
//   `frame_ended`
//
// Components are called in the order in which they started or were last enabled.
struct EngineEvents {
  Signal<> input;
  Signal<> animate;
  Signal<> layout;
  Signal<> draw;
  Signal<> frame_ended;

  // The scene objects are gone and the slots are next: whoever runs a thread ends it here.
  Signal<> stopping;

  // (message, stack trace, type) of each line printed on the main thread, other than those that
  // its own listeners print.
  Signal<std::string_view, std::string_view, LogType> log_received;
};

inline EngineEvents& Events() { return Slot<EngineEvents>(); }

struct EngineOptions {
  Host host;
  std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
  // Takes the log's lines, from any thread, in place of standard output and error.
  std::function<void(LogType, std::string_view message, std::string_view stack_trace)> log_output;
};

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  // Calls OnQuit, destroys the scene objects, ends the threads and tears the slots down.
  ~Engine();

  // Null between engines.
  static Engine* Current();

  void Step();

  // Each tells the components of active objects when the state changes.
  void SetPaused(bool paused);
  void SetFocused(bool focused);

  // Asks whoever steps the engine to stop after this frame. Any thread.
  void Quit() { quit_requested_ = true; }
  bool quit_requested() const { return quit_requested_; }

  bool OnMainThread() const;
  const EngineOptions& options() const { return options_; }

 private:
  EngineOptions options_;
  std::atomic<bool> quit_requested_ = false;
  bool paused_ = false;
  bool focused_ = true;
};

}  // namespace skiff
