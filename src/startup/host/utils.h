// The functions of the scripts' `Utils` table that are more than a forward. Those for materials and
// for text widths are in scene/ and ui/.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/value.h"

namespace skiff::Utils {

// Random, in lower case, as 8-4-4-4-12 digits.
std::string NewGuid();

// The numbers between the dots. Throws when a part is not one.
std::vector<int> VersionParts(const std::string& version);
// Of the version record fetched in this run; -1 before that.
int GetCurResVersion();

// By the name that scripts know the property under. Both throw when there is none.
Value ReflectGetProperty(Reflected& object, const std::string& property);
// A `type` that names an integer, number, string or boolean converts the value to that first.
void ReflectSetProperty(Reflected& object, const std::string& property, const Value& value,
                        const std::optional<std::string>& type);

void SetCrashReportUserId(const std::string& user);
// Deletes all downloaded content and quits.
void RestoreGameRes();

}  // namespace skiff::Utils
