/*
 * Finds an address of this machine by walking its network interfaces. The last match wins,
 * loopback included. IPv6 without system support gives no value, while a failed listing or no
 * match gives an empty text.
 */
#include "net/tcp/ip_manager.h"

#include <ifaddrs.h>
#include <netdb.h>
#include <netinet/in.h>
#include <unistd.h>

#include <memory>

#include "core/log/game_debug.h"

namespace skiff::IPManager {
namespace {

// Opening a datagram socket sends nothing and only shows whether the system offers the family.
bool SupportsIPv6() {
  int probe = socket(AF_INET6, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (probe >= 0) close(probe);
  return probe >= 0;
}

}  // namespace

std::optional<std::string> GetIP(ADDRESSFAM family) {
  const bool v4 = family == ADDRESSFAM::IPv4;
  if (!v4 && !SupportsIPv6()) return std::nullopt;

  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return "";
  // Frees the list on every way out.
  std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> list(first, freeifaddrs);

  std::string last;
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    // An interface can come without an address.
    if (!entry->ifa_addr || entry->ifa_addr->sa_family != (v4 ? AF_INET : AF_INET6)) continue;
    char text[NI_MAXHOST];
    socklen_t size = v4 ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
    if (getnameinfo(entry->ifa_addr, size, text, sizeof text, nullptr, 0, NI_NUMERICHOST)) continue;
    last = text;
    if (v4) GameDebug::Log("GetIP:" + last);
  }
  return last;
}

}  // namespace skiff::IPManager
