// Long work as a coroutine that a component owns and the frame loop steps:
//
//   Routine Door::Close() {
//     co_await Seconds(2);
//     auto swing = Swing();  // a routine that runs inside this one; its exceptions come out here
//     co_await swing;
//   }
//
// A routine outlives the call that started it, so it takes its parameters by value and is never a
// lambda with captures. Cancelling one destroys its locals. Main thread only.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace skiff {

// What a routine can wait for.
class Wait {
 public:
  enum class For { Frame, ScaledTime, UnscaledTime, PhysicsStep, EndOfFrame };

  explicit Wait(For event, double seconds = 0) : event(event), seconds(seconds) {}

  For event;
  double seconds;
};

inline Wait NextFrame() { return Wait(Wait::For::Frame); }
inline Wait Seconds(double seconds) { return Wait(Wait::For::ScaledTime, seconds); }
inline Wait UnscaledSeconds(double seconds) { return Wait(Wait::For::UnscaledTime, seconds); }
inline Wait NextPhysicsStep() { return Wait(Wait::For::PhysicsStep); }
inline Wait EndOfFrame() { return Wait(Wait::For::EndOfFrame); }

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  // A routine only notes what it waits for and suspends. The scheduler does all the resuming, so
  // the stack stays flat however long a chain of routines gets.
  struct promise_type {
    struct Suspend : std::suspend_always {
      explicit Suspend(promise_type& promise) : promise(promise) {}
      void await_resume() {
        if (promise.failure) std::rethrow_exception(std::exchange(promise.failure, nullptr));
      }
      promise_type& promise;
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    Suspend await_transform(Wait next) {
      wait = next;
      return Suspend(*this);
    }
    // Only a named routine can be awaited: g++ 12 gives temporaries in the operand a wrong
    // lifetime.
    Suspend await_transform(Routine& routine) {
      inner = routine.frame_;
      return Suspend(*this);
    }

    Wait wait = NextFrame();
    Frame inner;
    Frame outer;
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Routine() {
    if (frame_) frame_.destroy();
  }

 private:
  friend class Scheduler;

  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

// Names a started routine. A default one names none.
class RoutineId {
 public:
  RoutineId() = default;
  explicit RoutineId(uint64_t number) : number_(number) {}

  bool running() const;
  // A routine may stop itself: it then ends at its next wait.
  void Stop() const;

 private:
  uint64_t number_ = 0;
};

}  // namespace skiff
