// URL escaping, and the fields of a URL-encoded form.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/bytes.h"

namespace skiff {

// A blank becomes "+"; everything else but letters, digits and "-_.~" becomes a %-escape.
std::string EscapeUrl(std::string_view text);
// The reverse. A "%" that starts no escape stays.
std::string UnescapeUrl(std::string_view text);

struct WebForm {
  void AddField(std::string name, std::string value) {
    fields.emplace_back(std::move(name), std::move(value));
  }
  Bytes Encode() const;

  std::vector<std::pair<std::string, std::string>> fields;
};

}  // namespace skiff
