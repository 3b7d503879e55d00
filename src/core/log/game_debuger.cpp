/*
 * Prints debug lines that pass their flags, and sets the engine log filter on Windows.
 */
#include "core/log/game_debuger.h"

#include <fmt/core.h>

#include "core/text/string_helper.h"
#include "engine/base/log_filter.h"
#include "engine/host/host.h"

namespace skiff {

void detail::PrintDebugLine(const DebugFlags& flags, std::string_view text,
                            std::string_view color) {
  // With Release unset the line prints whatever debugIsOn says.
  if (flags.Release && !flags.debugIsOn) return;
  Log::Info(color.empty() ? std::string(text) : StringHelper::WrapColorWithLog(text, color));
}

void detail::PrintMarkedLine(bool wanted, std::string_view text, std::string_view color) {
  // Goes out as an error, so a filter raised to Warning by HookOrrinLog does not hold it back.
  if (wanted) Log::Error(StringHelper::WrapColorWithLog(fmt::format(" ## {} ## ", text), color));
}

void CSGameDebuger::HookOrrinLog(bool hook) {
  if (Host::Current().platform != RuntimePlatform::Windows) return;
  LogFilter::Current().mildest = hook ? LogType::Warning : LogType::Info;
}

}  // namespace skiff
