/*
 * Does the work behind part of the scripts' `Utils` table: identifiers, version numbers, property
 * access by name and the removal of downloaded content. A property write that names a type passes
 * through `ConvertedTo`, which relies on `AsNumber` for numbers and booleans. The updater and the
 * crash reporter may be absent, and each use checks for that.
 */
#include "startup/host/utils.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "assets/formats/version_config.h"
#include "assets/update/asset_update.h"
#include "engine/base/text.h"
#include "engine/engine.h"
#include "engine/host/crash_reporter.h"
#include "engine/reflect/class_info.h"

namespace skiff::Utils {
namespace {

using AssetPipeline::AssetUpdate;

// A boolean counts as 1 or 0. Text must be a number from its first character to its last: "12"
// gives 12, while "12px" and empty text throw `TypeError`.
double AsNumber(const Value& value) {
  if (value.is(Value::Kind::Bool)) return value.flag();
  if (!value.is(Value::Kind::Text)) return FromValue<double>(value);
  double number = 0;
  const char* end = value.text().data() + value.text().size();
  auto [stop, error] = std::from_chars(value.text().data(), end, number);
  if (error != std::errc() || stop != end) throw TypeError(value.text() + " is not a number");
  return number;
}

// A type's name counts from its last dot, in any letter case.
Value ConvertedTo(const std::string& type, const Value& value) {
  // "System.Int32" becomes "int32".
  std::string name = ToLower(Split(type, '.').back());
  if (name == "int" || name == "integer" || name == "int32" || name == "int64") {
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return ToValue(std::nearbyint(AsNumber(value)));
  }
  if (name == "number" || name == "float" || name == "single" || name == "double") {
    return ToValue(AsNumber(value));
  }
  // The text "0" gives false and "2" gives true, but "true" is not a number and throws.
  if (name == "bool" || name == "boolean") return ToValue(AsNumber(value) != 0);
  // A type name not known here leaves the value as it is.
  return name == "string" ? ToValue(value.ToString()) : value;
}

}  // namespace

std::string NewGuid() {
  // Each hexadecimal digit takes 4 bits, so `digits(3)` draws from 1 << 12 = 4096 values. In the
  // fourth group the shift leaves 14 random bits under 0x8000, which keeps it between 8000 and
  // bfff.
  auto digits = [](int count) { return RandomIndex(size_t(1) << 4 * count); };
  // Version 4, variant 1.
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", digits(8), digits(4), digits(3),
                     0x8000 | digits(4) >> 2, digits(12));
}

std::vector<int> VersionParts(const std::string& version) {
  std::vector<int> parts;
  for (const std::string& part : Split(version, '.')) {
    std::optional<int> number = ParseInt(part);
    if (!number) throw std::runtime_error("the version " + version + " is not all numbers");
    parts.push_back(*number);
  }
  return parts;
}

int GetCurResVersion() {
  AssetUpdate* updater = AssetUpdate::Instance();
  return updater && updater->CurVersionConfig() ? updater->CurVersionConfig()->resVersion : -1;
}

Value ReflectGetProperty(Reflected& object, const std::string& property) {
  return object.Class().RequireProperty(property).Get(&object);
}

void ReflectSetProperty(Reflected& object, const std::string& property, const Value& value,
                        const std::optional<std::string>& type) {
  object.Class().RequireProperty(property).Set(&object, type ? ConvertedTo(*type, value) : value);
}

void SetCrashReportUserId(const std::string& user) {
  if (auto& reporter = Service<CrashReporter>()) reporter->SetUserId(user);
}

void RestoreGameRes() {
  if (AssetUpdate* updater = AssetUpdate::Instance()) {
    updater->MarkCleanUpResFlag();
    updater->CleanUpBundleResFolder();
    updater->CleanUpDllFolder();
  }
  // Quits even when there was no updater to clean up with.
  Engine::Current()->Quit();
}

}  // namespace skiff::Utils
