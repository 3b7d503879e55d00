#include "player/desktop/fatal_signals.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

namespace skiff {
namespace {

constexpr int kSignals[] = {SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGSEGV};
constexpr size_t kStackSize = 256 << 10;
constexpr int kMostFrames = 64;

// A signal handler has no other way to its object.
std::atomic<FatalSignals*> watching = nullptr;

void Write(int file, const char* text) {
  [[maybe_unused]] ssize_t written = write(file, text, std::strlen(text));
}

}  // namespace

FatalSignals::FatalSignals(std::string path)
    : path_(std::move(path)), earlier_handlers_(std::size(kSignals)), stack_(kStackSize) {
  // The first call loads a library, which a handler must not do.
  void* frame;
  backtrace(&frame, 1);

  const stack_t stack{.ss_sp = stack_.data(), .ss_flags = 0, .ss_size = stack_.size()};
  sigaltstack(&stack, &earlier_stack_);

  watching = this;
  struct sigaction action {};
  action.sa_sigaction = &Handle;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  for (size_t i = 0; i < std::size(kSignals); ++i) {
    sigaction(kSignals[i], &action, &earlier_handlers_[i]);
  }
}

FatalSignals::~FatalSignals() {
  RestoreHandlers();
  watching = nullptr;
  sigaltstack(&earlier_stack_, nullptr);
}

void FatalSignals::SetHeading(std::string_view heading) {
  heading_[heading.copy(heading_.data(), heading_.size() - 1)] = '\0';
}

void FatalSignals::Handle(int signal, siginfo_t* info, void*) {
  if (FatalSignals* self = watching) {
    self->RestoreHandlers();
    self->WriteReport(signal);
  }
  // A fault happens again on return; a signal that was sent has to be sent again.
  if (info->si_code <= 0) raise(signal);
}

void FatalSignals::WriteReport(int signal) const {
  const int file = open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (file < 0) return;
  for (const char* text : {heading_.data(), "Fatal signal: SIG", sigabbrev_np(signal), "\n"}) {
    Write(file, text);
  }
  void* frames[kMostFrames];
  backtrace_symbols_fd(frames, backtrace(frames, kMostFrames), file);
  close(file);
}

void FatalSignals::RestoreHandlers() const {
  for (size_t i = 0; i < std::size(kSignals); ++i) {
    sigaction(kSignals[i], &earlier_handlers_[i], nullptr);
  }
}

}  // namespace skiff
