// While this lives, a signal that means a crash appends a heading, its name and the call stack to a
// file, and then takes the course it would have taken. One at a time, made on the main thread.
#pragma once

#include <signal.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace skiff {

class FatalSignals {
 public:
  explicit FatalSignals(std::string path);
  FatalSignals(const FatalSignals&) = delete;
  FatalSignals& operator=(const FatalSignals&) = delete;
  ~FatalSignals();

  void SetHeading(std::string_view heading);

 private:
  static void Handle(int signal, siginfo_t* info, void* context);
  void WriteReport(int signal) const;
  void RestoreHandlers() const;

  const std::string path_;
  // Fixed in place, because another thread may crash while it changes.
  std::array<char, 2048> heading_{};
  std::vector<struct sigaction> earlier_handlers_;
  // The handler's own stack, for when the main thread has overflowed its.
  std::vector<char> stack_;
  stack_t earlier_stack_{};
};

}  // namespace skiff
