/*
 * Prints through the engine log and copies lines to the files and console that the outputs switch
 * on. Direct calls pass the level gate first; engine errors arrive through the subscribed hook and
 * are copied without being logged again. Errors queued by other threads wait until CallUpdate
 * prints them.
 */
#include "core/log/game_debug.h"

#include <filesystem>
#include <vector>

#include "core/files/game_res_path.h"
#include "core/log/log_files.h"
#include "core/log/win_console.h"
#include "engine/engine.h"

namespace skiff::GameDebug {
namespace {

struct Logger {
  std::atomic<int> level = LEVEL_LOG;
  Outputs outputs;
  ErrorFile error_file;
  InformationFile information_file;
  Subscription hook;

  std::mutex queue_mutex;
  std::vector<std::string> queue;
};

Logger& logger() { return Slot<Logger>(); }

void CopyLine(std::string_view msg) {
  if (outputs().writeLog) logger().information_file.Write(msg);
  if (outputs().winConsole) WinConsole::Log(msg);
}

void CopyError(std::string_view msg, std::string_view stack_trace) {
  if (outputs().writeError) logger().error_file.Write(msg, stack_trace);
  if (outputs().winConsole) WinConsole::LogError(msg);
}

void OnMessageReceived(std::string_view msg, std::string_view stack_trace, LogType type) {
  // Information lines and warnings from the engine are not copied.
  if (msg.empty() || (type != LogType::Error && type != LogType::Exception)) return;
  if (outputs().winConsole) WinConsole::LogError(msg);
  // At level 1 an engine error can reach only the error file; at level 2 the information file may
  // take it as well.
  if (log_level() >= LEVEL_LOG) CopyLine(msg);
  if (log_level() >= LEVEL_ERROR) CopyError(msg, stack_trace);
}

}  // namespace

Outputs& outputs() { return logger().outputs; }

void Init(bool startLog) {
  // Holding the subscription keeps the hook in place until Release replaces it with an empty one.
  logger().hook = Events().log_received.Subscribe(OnMessageReceived);
  SetLogLevel(startLog ? LEVEL_LOG : LEVEL_ERROR);
}

void Release() {
  logger().information_file.Close();
  logger().error_file.Close();
  if (outputs().winConsole) WinConsole::Release();
  logger().hook = {};
}

// The level is atomic, so it may change while other threads are testing it.
void SetLogLevel(int level) { logger().level = level; }
int log_level() { return logger().level; }

void Log(std::string_view msg) {
  if (log_level() < LEVEL_LOG) return;
  skiff::Log::Info(msg);
  CopyLine(msg);
}

void LogError(std::string_view msg, std::string_view stackTrace) {
  if (log_level() < LEVEL_ERROR) return;
  skiff::Log::Error(msg);
  CopyError(msg, stackTrace);
}

void LogException(const std::exception& failure) {
  if (log_level() < LEVEL_ERROR) return;
  skiff::Log::Exception(failure);
  CopyError(FullText(failure), {});
}

void LogErrorInMainThread(std::string msg) {
  // The level is tested here and again when the queue is printed, so an error queued at level 1 is
  // dropped if the level is 0 by then.
  if (log_level() < LEVEL_ERROR) return;
  std::lock_guard lock(logger().queue_mutex);
  logger().queue.push_back(std::move(msg));
}

void CallUpdate() {
  // What comes in meanwhile waits for the next frame, so that a busy worker cannot hold this one.
  std::vector<std::string> messages;
  {
    // Held only for the swap, so threads that queue errors do not wait for the printing.
    std::lock_guard lock(logger().queue_mutex);
    messages.swap(logger().queue);
  }
  for (const std::string& msg : messages) LogError(msg);
}

std::string LogPath() {
  std::string folder = GameResPath::persistentDataPath() + "/Log";
  std::error_code ignored;
  // A failure is not reported: the path is returned regardless, and opening a file in it then
  // fails.
  std::filesystem::create_directories(folder, ignored);
  return folder;
}

}  // namespace skiff::GameDebug
