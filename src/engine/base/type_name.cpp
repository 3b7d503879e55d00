/*
 * Demangles the name into a buffer that `std::free` must release, or falls back on the mangled
 * name.
 */
#include "engine/base/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace skiff {

std::string TypeName(const std::type_info& type) {
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  return name ? name.get() : type.name();
}

}  // namespace skiff
