/*
 * Holds the preferences as one flat JSON object in a slot. The first use loads the file, setters
 * change the values in memory and mark them as changed, and the end of the frame or of the slot
 * writes them out. The getters test the stored type, and a null stands for a missing key.
 */
#include "engine/host/preferences.h"

#include <unistd.h>

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "engine/engine.h"

namespace skiff::Preferences {
namespace {

using Json = nlohmann::json;

class Store {
 public:
  Store() {
    if (access(path_.c_str(), F_OK) == 0) Guarded([this] { Load(); });
  }
  ~Store() { Save(); }

  const Json& Get(const std::string& key) const {
    static const Json kMissing;
    auto found = values_.find(key);
    return found == values_.end() ? kMissing : *found;
  }

  void Set(const std::string& key, Json value) {
    // The type is compared as well because JSON numbers compare by value: with 1 stored as an
    // integer, setting 1.0 would otherwise be skipped, and `GetFloat` would go on giving its
    // fallback.
    if (Get(key).type() == value.type() && Get(key) == value) return;
    values_[key] = std::move(value);
    changed_ = true;
  }

  void Delete(const std::string& key) { changed_ |= values_.erase(key) > 0; }

  void Save() {
    // The mark is cleared before writing, so a failed save is not repeated at each frame's end;
    // `save_failed_` lets a later direct call through.
    if (!std::exchange(changed_, false) && !save_failed_) return;
    save_failed_ = !Guarded([this] {
      // Text that is not valid UTF-8 gets replacement characters, where the default handler would
      // throw and nothing would be saved.
      ReplaceFile(path_, values_.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
    });
  }

 private:
  void Load() {
    // With exceptions off, a syntax error gives a discarded value, which is no object and so takes
    // the same path as a file holding, say, a list.
    Json stored = Json::parse(ReadFile(path_), nullptr, false);
    if (!stored.is_object()) {
      std::string aside = path_ + ".damaged";
      // Moved aside so that the next save does not overwrite the old contents.
      std::rename(path_.c_str(), aside.c_str());
      throw FormatError("The preferences are unreadable and were moved to " + aside);
    }
    for (auto& [key, value] : stored.items()) {
      if (value.is_primitive()) values_[key] = value;
    }
  }

  std::string path_ = Host::Current().persistent_folder + "/preferences.json";
  Json values_ = Json::object();
  bool changed_ = false;
  bool save_failed_ = false;  // tried again when asked and at the end, not with every frame
  // Declared last and so destroyed first, before the fields that its callback uses.
  Subscription saving_ = Events().frame_ended.Subscribe([this] {
    if (changed_) Save();
  });
};

}  // namespace

int GetInt(const std::string& key, int fallback) {
  const Json& value = Slot<Store>().Get(key);
  return value.is_number_integer() ? value.get<int>() : fallback;
}

float GetFloat(const std::string& key, float fallback) {
  const Json& value = Slot<Store>().Get(key);
  return value.is_number_float() ? value.get<float>() : fallback;
}

std::string GetString(const std::string& key, const std::string& fallback) {
  const Json& value = Slot<Store>().Get(key);
  return value.is_string() ? value.get<std::string>() : fallback;
}

void SetInt(const std::string& key, int value) { Slot<Store>().Set(key, value); }
void SetFloat(const std::string& key, float value) { Slot<Store>().Set(key, value); }
void SetString(const std::string& key, const std::string& value) { Slot<Store>().Set(key, value); }

bool HasKey(const std::string& key) { return !Slot<Store>().Get(key).is_null(); }
void DeleteKey(const std::string& key) { Slot<Store>().Delete(key); }
void Save() { Slot<Store>().Save(); }

}  // namespace skiff::Preferences
