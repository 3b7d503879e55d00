// The numbered texts that the framework shows before the scripts run. They are built in, and a
// table in the package can override them for the language in "GameLanguageName". Main thread only.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/slot.h"

namespace skiff {

class MultiLanguageManager {
 public:
  static constexpr char kLanguagePreference[] = "GameLanguageName";
  static constexpr char kBuiltInLanguage[] = "JianTi";

  static MultiLanguageManager& Instance() { return Slot<MultiLanguageManager>(); }

  // "" for a number that has no text.
  std::string GetLocalLanguageText(int iCode);

  // The next lookup reads the language and its table anew.
  void ClearMulitLanguageData() { overrides_.reset(); }

 private:
  std::optional<std::map<std::string, std::string>> overrides_;
};

// Text `id`, and the same with `argument` for each "{0}". The texts come from files, so they are
// never handed to a formatter.
std::string LocalText(int id);
std::string LocalText(int id, std::string_view argument);

}  // namespace skiff
