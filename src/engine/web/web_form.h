// The fields of a URL-encoded form.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/base/url_escape.h"

namespace skiff {

struct WebForm {
  void AddField(std::string name, std::string value) {
    fields.emplace_back(std::move(name), std::move(value));
  }
  Bytes Encode() const;

  std::vector<std::pair<std::string, std::string>> fields;
};

}  // namespace skiff
