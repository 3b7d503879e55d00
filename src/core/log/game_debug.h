// The framework's logger: a level gate before the engine log, and one error file for each run in
// the "Log" folder of the writable root. It never throws, and printing is safe from any thread.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace skiff::GameDebug {

// The least levels at which errors, and all lines, are printed. Level 0 prints nothing.
inline constexpr int LEVEL_ERROR = 1;
inline constexpr int LEVEL_LOG = 2;

// Where lines go beside the engine log. Change them before other threads log.
struct Outputs {
  bool winConsole = false;
  bool writeLog = false;
  bool writeError = true;
};
Outputs& outputs();

// From here on the main thread's engine errors reach the error file too, so an error logged here on
// that thread leaves two entries: the engine's and the logger's own.
void Init(bool startLog);
// Closes the files and leaves the engine log. A later error opens a file anew.
void Release();

void SetLogLevel(int level);
int log_level();

void Log(std::string_view msg);
void LogError(std::string_view msg, std::string_view stackTrace = {});
void LogException(const std::exception& failure);

// Queues an error from any thread for the main thread's next `CallUpdate`.
void LogErrorInMainThread(std::string msg);
inline void LogInMainThread(std::string_view /*msg*/) {}
void CallUpdate();

// The log folder, made when it is missing.
std::string LogPath();

}  // namespace skiff::GameDebug
