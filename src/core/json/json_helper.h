// JSON text to a record and back; a failure goes to the logger and gives none.
#pragma once

#include "core/json/json_record.h"
#include "core/log/game_debug.h"
#include "engine/base/log.h"

namespace skiff::JsonHelper {

template <class T>
std::optional<T> ToObject(std::string_view json) {
  try {
    return FromJson<T>(json);
  } catch (const std::exception& failure) {
    GameDebug::LogError(FullText(failure));
    return std::nullopt;
  }
}

using skiff::ToJson;

}  // namespace skiff::JsonHelper
