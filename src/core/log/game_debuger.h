// Two gates for debug prints, alike but with flags of their own. They print to the engine log only
// and know nothing of the logger's level.
#pragma once

#include <optional>
#include <string_view>

#include "engine/base/log.h"
#include "engine/base/slot.h"

namespace skiff {

struct DebugFlags {
  bool debugIsOn = false;  // prints `Log` lines even in a release build
  bool DebugForExit = false;
  bool DebugForLogout = false;
  bool DebugForDisconnect = false;
  bool Release = false;
  bool openDebugLogOrange = false;  // prints the coloured debug lines
};

namespace detail {
void PrintDebugLine(const DebugFlags& flags, std::string_view text, std::string_view color);
void PrintMarkedLine(bool wanted, std::string_view text, std::string_view color);
}  // namespace detail

template <class Gate>
class DebugGate {
 public:
  static DebugFlags& flags() { return Slot<Flags>(); }

  // A colour, such as "red", wraps the line in a colour tag.
  static void Log(std::optional<std::string_view> message, std::string_view color = {}) {
    detail::PrintDebugLine(flags(), message.value_or("Null"), color);
  }
  static void LogWarning(std::string_view msg) { skiff::Log::Warning(msg); }
  static void LogError(std::string_view msg) { skiff::Log::Error(msg); }
  static void LogException(const std::exception& failure) { skiff::Log::Exception(failure); }

  static void OrangeDebugLog(std::string_view text) {
    detail::PrintMarkedLine(flags().openDebugLogOrange, text, "orange");
  }
  static void AquaDebugLog(std::string_view text) {
    detail::PrintMarkedLine(flags().openDebugLogOrange, text, "aqua");
  }
  static void YellowDebugLog(std::string_view text, bool always) {
    detail::PrintMarkedLine(flags().openDebugLogOrange || always, text, "yellow");
  }

 private:
  struct Flags : DebugFlags {};
};

struct CSGameDebuger : DebugGate<CSGameDebuger> {
  // On Windows, keeps information lines out of the engine log or lets them in again.
  static void HookOrrinLog(bool hook);
};

struct GameDebuger : DebugGate<GameDebuger> {
  static void UpdateSetting() { flags() = CSGameDebuger::flags(); }
  static void OrangeLog(std::string_view /*text*/) {}
};

}  // namespace skiff
