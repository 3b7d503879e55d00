// The device's own address.
#pragma once

#include <optional>
#include <string>

namespace skiff {

enum class ADDRESSFAM { IPv4, IPv6 };

namespace IPManager {

// The last address of that family on any interface, "" when there is none. Nothing for IPv6 on a
// system without it.
std::optional<std::string> GetIP(ADDRESSFAM family);

}  // namespace IPManager

}  // namespace skiff
