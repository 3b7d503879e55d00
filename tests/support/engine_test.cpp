/*
 * Owns the engine under test, moves its clock by hand and collects its log. Launch routes each log
 * line into `log_`, with errors marked unexpected; TakeError and AllowErrors accept them, and the
 * destructor fails the test for those left. The log lives outside the engine, so it spans a
 * Relaunch.
 */
#include "support/engine_test.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>

#include "engine/base/text.h"

namespace skiff {

EngineTest::EngineTest() { Launch(); }

EngineTest::~EngineTest() {
  // Quitting first lets errors from the shutdown itself count, and ends the logging before the
  // lines are read.
  EngineTest::Quit();
  for (const Line& line : log_) {
    if (FailsTest(line)) ADD_FAILURE() << "Unexpected error in the log: " << line.text;
  }
}

bool EngineTest::FailsTest(const Line& line) const {
  auto allows = [&](const std::string& text) { return Contains(line.text, text); };
  return line.unexpected && std::none_of(allowed_.begin(), allowed_.end(), allows);
}

void EngineTest::Launch() {
  EngineOptions options;
  options.host.package_folder = package.path();
  options.host.persistent_folder = data.path();
  options.host.data_folder = data.path();
  options.clock = clock;
  options.log_output = [this, echo = std::getenv("SKIFF_TEST_LOG") != nullptr](
                           LogType type, std::string_view message, std::string_view) {
    // Lines can arrive from other threads, so the log is shared under this lock.
    std::lock_guard lock(log_mutex_);
    log_.push_back({std::string(message), type == LogType::Error || type == LogType::Exception});
    if (echo) std::puts(log_.back().text.c_str());
  };
  engine_.emplace(std::move(options));
}

// A second call finds nothing to reset, so a derived destructor may quit before this class does.
void EngineTest::Quit() { engine_.reset(); }

void EngineTest::Relaunch() {
  Quit();
  Launch();
}

void EngineTest::Step(int frames, double seconds) {
  for (int i = 0; i < frames; ++i) {
    clock->Advance(seconds);
    engine_->Step();
  }
}

// Rounds up to whole frames: 2.1 s is 134.4 frames, so 135 are run.
void EngineTest::StepFor(double seconds) { Step(int(std::ceil(seconds / kFrame))); }

bool EngineTest::StepUntil(const std::function<bool()>& done, double seconds) {
  SystemClock real;
  // The limit uses real time because the manual clock stands still by default. The short sleep
  // gives other threads a chance to work.
  for (double deadline = real.Steady() + 30; !done(); usleep(200)) {
    if (real.Steady() > deadline) return false;
    Step(1, seconds);
  }
  return true;
}

int EngineTest::CountLogged(std::string_view text) {
  std::lock_guard lock(log_mutex_);
  return int(std::count_if(log_.begin(), log_.end(),
                           [&](const Line& line) { return Contains(line.text, text); }));
}

testing::AssertionResult EngineTest::TakeError(std::string_view text) {
  std::lock_guard lock(log_mutex_);
  bool found = false;
  for (Line& line : log_) {
    if (line.unexpected && Contains(line.text, text)) {
      // Every match is accepted at once, so asking again for the same text fails unless it was
      // logged anew.
      line.unexpected = false;
      found = true;
    }
  }
  if (found) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "no error with \"" << text << "\" was logged";
}

void EngineTest::AllowErrors(std::string text) { allowed_.push_back(std::move(text)); }

void EngineTest::ForgetLog() {
  std::lock_guard lock(log_mutex_);
  // Accepted lines go too, so Logged no longer finds them.
  std::erase_if(log_, [&](const Line& line) { return !FailsTest(line); });
}

}  // namespace skiff
