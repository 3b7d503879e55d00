// Player preferences: a few values kept between launches, in "preferences.json" of the persistent
// folder. Changes are saved at the end of their frame. Main thread only.
#pragma once

#include <string>

namespace skiff::Preferences {

// A key that is missing, or holds another type, gives the fallback.
int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = "");

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);

bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);

// Saves now. A failure is logged.
void Save();

}  // namespace skiff::Preferences
