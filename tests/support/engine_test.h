// A fixture with a running engine on a manual clock, an empty package and an empty data folder.
// An error in the log that the test did not take with `TakeError` fails it. To see the whole log,
// set the environment variable SKIFF_TEST_LOG.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <optional>

#include "engine/engine.h"
#include "support/temp_folder.h"

namespace skiff {

class EngineTest : public testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 64;  // exact in binary, so that sums of it are too

  EngineTest();
  ~EngineTest() override;

  Engine& engine() { return *engine_; }

  // Each frame moves the clock on by `seconds` first.
  void Step(int frames = 1, double seconds = kFrame);
  void StepFor(double seconds);
  // For work on other threads or sockets: steps, moving the clock on by `seconds` a frame, until
  // `done` holds. False when it still does not after half a minute of real time.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& done, double seconds = 0);

  // Quits and starts again over the same folders, as the next launch would.
  void Relaunch();
  // Quits. A fixture whose members the engine uses to the end calls it from its destructor.
  virtual void Quit();

  // Whether a line of any type holds `text`, and how many do.
  bool Logged(std::string_view text) { return CountLogged(text) > 0; }
  int CountLogged(std::string_view text);
  // Accepts the errors logged so far that hold `text`; fails when there is none.
  testing::AssertionResult TakeError(std::string_view text);
  // Accepts every error, past and future, that holds `text`.
  void AllowErrors(std::string text);
  // For a long test: drops every line but the errors that have not been accepted.
  void ForgetLog();

  TempFolder package;
  TempFolder data;
  std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();

 private:
  struct Line {
    std::string text;
    bool unexpected;
  };

  void Launch();
  bool FailsTest(const Line& line) const;

  std::mutex log_mutex_;
  std::vector<Line> log_;
  std::vector<std::string> allowed_;
  std::optional<Engine> engine_;
};

}  // namespace skiff
