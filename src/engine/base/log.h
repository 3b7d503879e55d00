// The engine log: standard output and error, and a callback for whoever wants the lines too.
// Printing is safe from any thread.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace skiff {

enum class LogType { Info, Warning, Error, Exception };

namespace Log {

void Print(LogType type, std::string_view message, std::string_view stack_trace = {});

inline void Info(std::string_view message) { Print(LogType::Info, message); }
inline void Warning(std::string_view message) { Print(LogType::Warning, message); }
inline void Error(std::string_view message) { Print(LogType::Error, message); }
void Exception(const std::exception& failure);

}  // namespace Log

// An exception's type and message, as in "std::out_of_range: no such slot".
std::string FullText(const std::exception& failure);

// Runs `action`; an exception is logged and goes no further. False when there was one.
template <class Action>
bool Guarded(Action&& action) {
  try {
    action();
    return true;
  } catch (const std::exception& failure) {
    Log::Exception(failure);
    return false;
  }
}

}  // namespace skiff
