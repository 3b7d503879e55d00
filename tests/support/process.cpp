/*
 * Starts a program with its three standard streams tied to files in a temporary folder, then
 * follows it by polling. Files rather than pipes mean that the program cannot stall on a full pipe
 * and that its output can be read at any moment. Waiting, signalling and polling all go through
 * Reap, which keeps the exit status once it has it.
 */
#include "support/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>

#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/host/clock.h"

namespace skiff {
namespace {

// The pointers refer into `texts`, which must outlive them. The closing null marks the end of the
// list for the spawn call.
std::vector<char*> PointersTo(const std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
  pointers.push_back(nullptr);
  return pointers;
}

std::vector<std::string> EnvironmentWith(std::vector<std::string> entries) {
  size_t added = entries.size();
  for (char** own = environ; *own; ++own) {
    // The name keeps its "=", so that an added "PATH=" does not also replace "PATHS=". Only the
    // added entries are compared, not those copied along the way.
    std::string_view name(*own, std::strcspn(*own, "=") + 1);
    auto replaces = [&](const std::string& entry) { return entry.starts_with(name); };
    if (std::none_of(entries.begin(), entries.begin() + added, replaces)) entries.push_back(*own);
  }
  return entries;
}

}  // namespace

Process::Process(const std::vector<std::string>& command, BytesView input,
                 const std::vector<std::string>& environment) {
  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  posix_spawn_file_actions_addopen(&streams, 0, streams_.Write("in", input).c_str(), O_RDONLY, 0);
  // Writing an empty file first creates it, since O_WRONLY alone would not.
  posix_spawn_file_actions_addopen(&streams, 1, streams_.Write("out", "").c_str(), O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&streams, 2, streams_.Write("err", "").c_str(), O_WRONLY, 0);
  int error =
      posix_spawnp(&id_, command.at(0).c_str(), &streams, nullptr, PointersTo(command).data(),
                   PointersTo(EnvironmentWith(environment)).data());
  posix_spawn_file_actions_destroy(&streams);
  // Throwing here means the destructor never runs, so no signal is sent to the unset id 0, which
  // stands for our whole process group.
  if (error) throw std::system_error(error, std::generic_category(), command[0]);
}

Process::~Process() {
  // The wait after the kill collects the child, which would otherwise stay behind as a zombie.
  Signal(SIGKILL);
  Wait();
}

bool Process::Reap(int options) {
  int status = 0;
  // A child is collected only once, because its id may be reused afterwards. Exit code 3 gives 3,
  // and death by signal 9 gives 137.
  if (status_ < 0 && waitpid(id_, &status, options) == id_) {
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return status_ >= 0;
}

int Process::Wait() {
  while (!Reap(0) && errno == EINTR) continue;
  return status_;
}

bool Process::running() { return !Reap(WNOHANG); }

void Process::Signal(int signal) {
  // A child not yet collected keeps its id, so after this check the signal cannot reach a
  // stranger.
  if (running()) kill(id_, signal);
}

bool Process::WaitForOutput(std::string_view text) {
  SystemClock clock;
  for (double deadline = clock.Steady() + 60; running() && clock.Steady() < deadline;) {
    if (Contains(output(), text)) return true;
    usleep(5000);
  }
  // One last look, for text written between the previous check and the program's end.
  return Contains(output(), text);
}

std::string Process::output() const { return ReadFile(streams_ / "out"); }
std::string Process::errors() const { return ReadFile(streams_ / "err"); }

std::string OutputOf(const std::vector<std::string>& command, BytesView input) {
  Process process(command, input);
  if (process.Wait() != 0) throw std::runtime_error(command[0] + " failed: " + process.errors());
  return process.output();
}

}  // namespace skiff
