// For the decoders of assets that are written as JSON. It brings in the whole JSON library, so only
// their .cpp files include it.
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/content/asset.h"

namespace skiff::JsonAsset {

using Json = nlohmann::json;
using Keys = std::initializer_list<std::string_view>;

// Throws `FormatError` unless it is an object without other keys than these.
inline void ExpectObject(const Json& object, Keys known_keys) {
  if (!object.is_object()) throw FormatError("expected a JSON object");
  for (const auto& entry : object.items()) {
    if (std::find(known_keys.begin(), known_keys.end(), entry.key()) == known_keys.end()) {
      throw FormatError(fmt::format("unknown key \"{}\"", entry.key()));
    }
  }
}

inline Json ParseObject(BytesView text, Keys known_keys) {
  Json object = Json::parse(text, nullptr, true, true);
  ExpectObject(object, known_keys);
  return object;
}

// The asset that {"asset": path} names. A missing one is only logged: the rest of the file is still
// of use.
template <class T>
T* Referred(const AssetFile& file, const Json& reference, const char* kind) {
  auto path = reference.at("asset").get<std::string>();
  T* asset = file.find_asset ? dynamic_cast<T*>(file.find_asset(path)) : nullptr;
  if (!asset) Log::Error(fmt::format("{}: there is no {} at \"{}\"", file.path, kind, path));
  return asset;
}

}  // namespace skiff::JsonAsset
