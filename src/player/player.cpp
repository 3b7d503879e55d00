/*
 * Sets up the process, the host and the engine, loads the first scene and steps frames until
 * something ends the run. Setup order matters: signals and the alarm come first, the host settings
 * are complete before the engine takes them, and services and display are ready before the scene
 * loads. Each frame steps the engine, checks for an end, lets the clicker look and then waits. The
 * screenshot is saved while the engine still exists.
 */
#include "player/player.h"

#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "engine/engine.h"
#include "engine/game_time.h"
#include "engine/scene/scenes.h"
#include "engine/window/display.h"
#include "player/auto_clicker.h"
#include "player/desktop/desktop_host.h"
#include "player/device/simulated_device.h"
#include "player/package_check.h"
#include "startup/boot/game_loading.h"
#include "startup/views/built_in_view.h"

namespace skiff {
namespace {

namespace fs = std::filesystem;

// How much longer than the time-out a single frame may hang before the alarm ends the process.
constexpr double kGraceSeconds = 15;

// The handler does no more than set this flag, which is a type that a signal handler may write;
// the frame loop reads it after each step.
volatile std::sig_atomic_t interrupted = 0;

// The first interruption quits in good order; a second one ends a process that is stuck.
void CatchSignals() {
  struct sigaction action = {};
  action.sa_handler = [](int) { interrupted = 1; };
  // SA_RESETHAND restores the default action once the handler has been entered. SA_RESTART lets
  // system calls that support it carry on after the signal.
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  // A closed socket or a file size limit is then an error of the call that met it.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

// The frame loop sees to the time-out, unless a script never lets its frame end.
void EndStuckProcessAfter(double seconds) {
  std::signal(SIGALRM, [](int) {
    constexpr std::string_view kMessage = "skiff: timed out in the middle of a frame\n";
    // Only write and _exit here: a signal can arrive in the middle of printing or allocating,
    // where printf or exit could deadlock.
    std::ignore = write(STDERR_FILENO, kMessage.data(), kMessage.size());
    _exit(kExitTimedOut);
  });
  // A time-out of 10 sets the alarm to 25 seconds. The grace also keeps the value above 0, which
  // would cancel the alarm.
  alarm(ToInt(seconds));
}

std::string PrepareDataFolder(const std::string& folder) {
  std::error_code error;
  // A folder that already exists is no error. It must exist before fs::canonical, which throws
  // otherwise.
  fs::create_directories(folder, error);
  if (error) throw std::runtime_error("cannot make the folder " + folder + ": " + error.message());
  return fs::canonical(folder);
}

// Holds frames to a steady rate. After a late one it starts afresh rather than catching up.
class FramePacer {
 public:
  explicit FramePacer(int per_second)
      : period_(std::chrono::nanoseconds(per_second > 0 ? 1'000'000'000 / per_second : 0)) {}

  void AwaitNextFrame() {
    // With a period of 16 ms, a frame due at 116 that ends at 150 moves the due time to 150, and
    // the next is due at 166.
    due_ = std::max(due_ + period_, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(due_);
  }

 private:
  std::chrono::nanoseconds period_;
  std::chrono::steady_clock::time_point due_ = std::chrono::steady_clock::now();
};

void OpenWindow() {
  try {
    Display::OpenWindow("Skiff");
  } catch (const Display::NoDisplay& failure) {
    throw std::runtime_error(std::string(failure.what()) +
                             "; run with --headless to play without one");
  }
}

ExitStatus RunFrames(Engine& engine, const PlayerOptions& options, AutoClicker& clicker) {
  FramePacer pacer(options.frames_per_second);
  for (;;) {
    engine.Step();
    // Checked from the first step on, so the game has to boot within that step. It comes before
    // the quit check: a quit without a boot still gives kExitUnusable.
    if (!GameLoading::HasBooted()) return kExitUnusable;
    if (engine.quit_requested() || interrupted) return kExitQuit;
    if (options.timeout_seconds > 0 && Time::SinceStartup() >= options.timeout_seconds) {
      // "{:g}" drops trailing zeros, so 1.0 prints as "1" and takes the singular, while 2.5 prints
      // as "2.5 seconds".
      std::string seconds = fmt::format("{:g}", options.timeout_seconds);
      fmt::print(stderr, "skiff: timed out after {} second{}\n", seconds,
                 seconds == "1" ? "" : "s");
      return kExitTimedOut;
    }
    clicker.Look();
    pacer.AwaitNextFrame();
  }
}

}  // namespace

ExitStatus RunPlayer(const PlayerOptions& options) {
  CatchSignals();
  if (options.timeout_seconds > 0) EndStuckProcessAfter(options.timeout_seconds + kGraceSeconds);
  CheckPackageFiles(options.package_folder);
  // Declared before the engine and so destroyed after it.
  std::optional<SimulatedDevice> device;
  if (!options.device_file.empty()) device.emplace(options.device_file);

  EngineOptions settings;
  DesktopHost::Fill(settings.host);
  settings.host.package_folder = fs::canonical(options.package_folder);
  settings.host.persistent_folder = PrepareDataFolder(options.data_folder);
  // After the desktop's values, so that what the device sets replaces them.
  if (device) device->Fill(settings.host);

  Engine engine(std::move(settings));
  DesktopHost::ProvideServices();
  if (device) device->ProvideServices();
  if (options.headless) {
    DialogShown().Listen([](const std::string& dialog, const std::string& text,
                            const std::vector<std::string>& buttons) {
      Log::Info(dialog + ": " + text);
      Log::Info(fmt::format("Buttons for --click: {}", fmt::join(buttons, ", ")));
    });
    // From the start, since the last frame may show what earlier ones drew into textures.
    if (!options.screenshot_file.empty()) Display::OpenOffScreen();
  } else {
    OpenWindow();
  }

  Scenes::Load("Loading", RequireTemplate(GameLoading::kFirstScene), Scenes::Mode::Replace);
  AutoClicker clicker(options.clicks);
  ExitStatus status = RunFrames(engine, options, clicker);
  for (const std::string& path : clicker.Unpressed()) {
    std::printf("skiff: --click %s pressed nothing\n", path.c_str());
  }
  std::fflush(stdout);
  if (!options.screenshot_file.empty()) Display::SaveScreenshot(options.screenshot_file);
  return status;
}

}  // namespace skiff
