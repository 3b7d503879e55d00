// The desktop's crash reporter. It sends nothing: a run's failures go, below the facts, into one
// "crash_<date>_<time>.txt" of the log folder, which a run without failures does not make.
#pragma once

#include <optional>
#include <set>

#include "engine/base/signal.h"
#include "engine/host/crash_reporter.h"
#include "player/desktop/fatal_signals.h"

namespace skiff {

class LogCrashReporter : public CrashReporter {
 public:
  // A script that fails in every frame must not fill the disk: each exception is written once, and
  // no more than this many are.
  static constexpr size_t kMostExceptions = 100;

  void Configure(const std::string& channel, const std::string& version, const std::string& user,
                 int delay_seconds) override;
  void SetUserId(const std::string& user) override;
  void Start(const std::string& app_id) override;
  void EnableExceptionHandler() override;

 private:
  std::string Facts() const;
  void UpdateFacts();
  void ReportException(std::string_view message, std::string_view stack_trace);

  std::string channel_;
  std::string version_;
  std::string user_;
  std::string app_id_;

  std::string path_;  // empty until it is started
  std::optional<FatalSignals> fatal_signals_;
  Subscription log_lines_;
  std::set<size_t> reported_;  // hashes of the messages
};

}  // namespace skiff
