#include "player/desktop/log_crash_reporter.h"

#include <fmt/chrono.h>

#include <fstream>

#include "core/log/game_debug.h"
#include "engine/engine.h"
#include "engine/game_time.h"

namespace skiff {

void LogCrashReporter::Configure(const std::string& channel, const std::string& version,
                                 const std::string& user, int /*delay_seconds*/) {
  channel_ = channel;
  version_ = version;
  SetUserId(user);
}

void LogCrashReporter::SetUserId(const std::string& user) {
  user_ = user;
  UpdateFacts();
}

void LogCrashReporter::Start(const std::string& app_id) {
  app_id_ = app_id;
  if (!fatal_signals_) {
    path_ = fmt::format("{}/crash_{:%Y%m%d_%H%M%S}.txt", GameDebug::LogPath(), Time::Local());
    fatal_signals_.emplace(path_);
  }
  UpdateFacts();
}

void LogCrashReporter::EnableExceptionHandler() {
  log_lines_ = Events().log_received.Subscribe(
      [this](std::string_view message, std::string_view stack_trace, LogType type) {
        if (type == LogType::Exception) ReportException(message, stack_trace);
      });
}

std::string LogCrashReporter::Facts() const {
  const Host& host = Host::Current();
  return fmt::format("App id: {}\nVersion: {}\nChannel: {}\nUser: {}\nDevice: {}\nSystem: {}\n",
                     app_id_, version_, channel_, user_, host.device_model, host.operating_system);
}

void LogCrashReporter::UpdateFacts() {
  if (fatal_signals_) fatal_signals_->SetHeading(Facts());
}

void LogCrashReporter::ReportException(std::string_view message, std::string_view stack_trace) {
  if (path_.empty() || reported_.size() >= kMostExceptions) return;
  if (!reported_.insert(std::hash<std::string_view>()(message)).second) return;

  std::ofstream file(path_, std::ios::app);
  file << Facts() << fmt::format("Exception at {:%H:%M:%S}: {}\n", Time::Local(), message);
  if (!stack_trace.empty()) file << stack_trace << '\n';
  file << '\n';
}

}  // namespace skiff
