#include "core/text/multi_language_manager.h"

#include <fmt/core.h>

#include "core/files/package_files.h"
#include "core/log/game_debug.h"
#include "core/text/built_in_texts.h"
#include "engine/base/text.h"
#include "engine/host/preferences.h"

namespace skiff {
namespace {

using TextTable = std::map<std::string, std::string>;

TextTable LoadOverrides() {
  std::string language = Preferences::GetString(MultiLanguageManager::kLanguagePreference);
  if (language.empty() || language == MultiLanguageManager::kBuiltInLanguage) return {};

  std::string path = "Textures/MulitLanguage" + language + ".bytes";
  std::optional<Bytes> json = PackageFiles::Read(path);
  try {
    return json ? FromJson<TextTable>(*json) : TextTable();
  } catch (const FormatError& failure) {
    GameDebug::LogError(fmt::format("{}: {}", path, failure.what()));
    return {};
  }
}

}  // namespace

std::string MultiLanguageManager::GetLocalLanguageText(int iCode) {
  if (!overrides_) overrides_ = LoadOverrides();
  auto found = overrides_->find(std::to_string(iCode));
  return found != overrides_->end() ? found->second : std::string(BuiltInText(iCode));
}

std::string LocalText(int id) { return MultiLanguageManager::Instance().GetLocalLanguageText(id); }

std::string LocalText(int id, std::string_view argument) {
  return ReplaceAll(LocalText(id), "{0}", argument);
}

}  // namespace skiff
