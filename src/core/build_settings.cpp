/*
 * Joins the parts of an address as they are: no slash is added between host and path.
 */
#include "core/build_settings.h"

#include <fmt/core.h>

#include "engine/base/text.h"

namespace skiff {

std::string ServiceUrl(std::string_view scheme, std::string_view host, std::string_view path) {
  if (host.empty()) return "";
  if (Contains(host, "://")) return fmt::format("{}{}", host, path);
  return fmt::format("{}://{}{}", scheme, host, path);
}

}  // namespace skiff
