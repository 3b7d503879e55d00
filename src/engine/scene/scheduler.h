// Runs the components' routines and delayed calls. For the engine's own use.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace skiff {

class Scheduler {
 public:
  RoutineId Start(Component& owner, Routine routine);
  bool IsRunning(uint64_t number) const;
  void Stop(uint64_t number);
  void StopAllOf(const Component& owner);
  // Resumes the routines that wait for `event`; `Frame` takes in those whose time has come.
  void Resume(Wait::For event);

  void CallLater(Component& target, std::string method, float delay);
  void CancelCalls(const Component& target, std::string_view method);
  bool HasPendingCall(const Component& target, std::string_view method) const;
  void MakeDueCalls();

 private:
  struct Task {
    bool IsDue(Wait::For event) const;

    uint64_t number;
    const Component* owner;
    Routine routine;
    Routine::Frame innermost;
    Wait::For waits_for = Wait::For::Frame;
    int64_t since_frame = 0;
    double until = 0;
    bool executing = false;
    bool ended = false;
  };

  struct DelayedCall {
    bool Matches(const Component& other, std::string_view name) const {
      return target == &other && (name.empty() || name == method);
    }

    Ref<Component> target;
    std::string method;
    double due;
  };

  Task* Find(uint64_t number) const;
  static void Run(Task& task);
  static void End(Task& task);

  std::vector<std::unique_ptr<Task>> tasks_;  // by number
  uint64_t last_number_ = 0;
  std::vector<DelayedCall> calls_;
};

}  // namespace skiff
