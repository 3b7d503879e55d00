/*
 * Reads the package configuration from its JSON file and spreads it over the shared settings, the
 * licence slot and the stored preferences. kTextSettings drives both the reading and the copying
 * of the plain texts, so a further one needs only a row there and a member in Values. Setup is the
 * entry point and runs before GameSetting::Setup, which logs the area flag set here.
 */
#include "settings/project_icon_setting.h"

#include <fmt/core.h>

#include "core/files/package_files.h"
#include "core/log/game_debug.h"
#include "core/text/multi_language_manager.h"
#include "engine/host/host.h"
#include "engine/host/preferences.h"
#include "settings/game_setting.h"

namespace skiff::ProjectIconSetting {
namespace {

using GameSetting::Values;
using Text = std::optional<std::string>;

// The key in the file, the name in the log and the member to fill may differ, as they do for
// ChannelAreaFlag and ad_app_id_ios.
struct TextSetting {
  const char* key;
  const char* logged_as;
  std::string Values::*value;
};

constexpr TextSetting kTextSettings[] = {
    {"ChannelAreaFlag", "channelAreaFlag", &Values::ChannelAreaFlag},
    {"ad_app_id_ios", "ad_app_id_ios", &Values::ad_app_id_for_ios},
    {"ad_activity_id_ios", "ad_activity_id_ios", &Values::ad_activity_id_for_ios},
    {"trackingIO_appId", "trackingIO_appId", &Values::trackingIO_appId},
    {"qq_qun", "qq_qun", &Values::qq_qun},
    {"service_time", "service_time", &Values::service_time},
    {"privacy_url", "privacy_url", &Values::privacy_url},
    {"user_url", "user_url", &Values::user_url},
};

// An optional text tells a missing key from an empty one: without ad_app_id_ios the default "1001"
// stays, while "" replaces it. For the version, 0 stands for missing.
struct PackageConfig {
  void MapJson(JsonFields& fields) {
    fields("Banhao", banhao)("PackageVersion", version);
    for (size_t i = 0; i < std::size(texts); ++i) fields(kTextSettings[i].key, texts[i]);
    fields("language_name", language)("super_languages", super_languages);
  }

  Text banhao;
  int version = 0;
  // Runs parallel to kTextSettings: texts[i] belongs to row i.
  Text texts[std::size(kTextSettings)];
  Text language;
  Text super_languages;
};

struct Licence {
  std::string text;
};

PackageConfig ReadPackageConfig() {
  try {
    std::optional<Bytes> json = PackageFiles::Read(kPackageConfigFile);
    // Thrown inside the try so that this failure also gets the file's name in front.
    if (!json) throw FormatError("the package has no such file");
    return FromJson<PackageConfig>(*json);
  } catch (const FormatError& failure) {
    throw FormatError(fmt::format("{}: {}", kPackageConfigFile, failure.what()));
  }
}

// On a phone the package only proposes a language: the player's choice stays.
void TakeLanguage(const std::string& language) {
  const char* preference = MultiLanguageManager::kLanguagePreference;
  // Elsewhere than on a phone, the package's language replaces the stored one at each Setup.
  if (Host::Current().IsMobile() && !Preferences::GetString(preference).empty()) return;
  Preferences::SetString(preference, language);
}

}  // namespace

void Setup() {
  // Read in full before anything is stored, so a bad file throws and leaves the settings
  // untouched.
  PackageConfig config = ReadPackageConfig();
  Values& values = GameSetting::Current();

  if (config.banhao) Slot<Licence>().text = *config.banhao;
  if (config.version != 0) {
    values.PackageVersion = config.version;
    GameDebug::Log(fmt::format("Config PackageVersion = {}", config.version));
  }
  for (size_t i = 0; i < std::size(kTextSettings); ++i) {
    if (!config.texts[i]) continue;
    values.*kTextSettings[i].value = *config.texts[i];
    GameDebug::Log(fmt::format("Config {} = {}", kTextSettings[i].logged_as, *config.texts[i]));
  }
  if (config.language) TakeLanguage(*config.language);
  // Unlike the language, this replaces the stored value on phones too.
  if (config.super_languages) Preferences::SetString("super_languages", *config.super_languages);
}

// Empty until Setup has found a text. The reference shows later changes to the slot.
const std::string& BanhaoData() { return Slot<Licence>().text; }

}  // namespace skiff::ProjectIconSetting
