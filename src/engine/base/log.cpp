#include "engine/base/log.h"

#include <cstdio>

#include "engine/base/log_filter.h"
#include "engine/base/type_name.h"
#include "engine/engine.h"

namespace skiff {
namespace {

void WriteToConsole(LogType type, std::string_view message, std::string_view stack_trace) {
  std::string line = type == LogType::Info      ? ""
                     : type == LogType::Warning ? "warning: "
                                                : "error: ";
  line.append(message).push_back('\n');
  if (!stack_trace.empty()) line.append(stack_trace).push_back('\n');
  // One write, so that lines from different threads stay whole.
  FILE* stream = type == LogType::Info ? stdout : stderr;
  std::fwrite(line.data(), 1, line.size(), stream);
  std::fflush(stream);
}

}  // namespace

void Log::Print(LogType type, std::string_view message, std::string_view stack_trace) {
  Engine* engine = Engine::Current();
  if (engine && type < LogFilter::Current().mildest) return;
  if (engine && engine->options().log_output) {
    engine->options().log_output(type, message, stack_trace);
  } else {
    WriteToConsole(type, message, stack_trace);
  }

  thread_local bool telling_listeners = false;
  if (!engine || !engine->OnMainThread() || telling_listeners) return;
  telling_listeners = true;
  Events().log_received(message, stack_trace, type);
  telling_listeners = false;
}

void Log::Exception(const std::exception& failure) { Print(LogType::Exception, FullText(failure)); }

std::string FullText(const std::exception& failure) {
  return TypeName(typeid(failure)) + ": " + failure.what();
}

}  // namespace skiff
