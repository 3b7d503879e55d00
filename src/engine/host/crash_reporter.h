// The host's crash-reporting service. It is a `Service`; a host without one provides none.
#pragma once

#include <string>

namespace skiff {

class CrashReporter {
 public:
  virtual ~CrashReporter() = default;

  // The facts that go with each report, and how long the service holds a report back.
  virtual void Configure(const std::string& channel, const std::string& version,
                         const std::string& user, int delay_seconds) = 0;
  virtual void SetUserId(const std::string& user) = 0;

  // From now on crashes are reported.
  virtual void Start(const std::string& app_id) = 0;
  // From now on so are the exceptions in the engine log.
  virtual void EnableExceptionHandler() = 0;
};

}  // namespace skiff
