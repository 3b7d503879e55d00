// IPv4 addresses in text, and their form on an IPv6-only network with NAT64 (RFC 6052).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace skiff::NetworkHelper {

// Whether something like an IPv4 address occurs anywhere in `host`.
bool IsIPFormat(std::string_view host);
// An empty text, or one with a ":", stays as it is.
std::string ConvertIPV4To6(std::string_view ipv4);
// Converts the first IPv4 address, wherever it occurs.
std::string ConvertUrl4To6(std::string_view url);

inline bool IsIPV4() { return true; }
std::string GetLocalIP();

struct Uri {
  std::string scheme;
  std::string host;         // an IPv6 address without its brackets
  std::optional<int> port;  // when the text names one
  std::string path;
  std::string query;
  std::string fragment;
};

// Throws `FormatError` unless `text` is an absolute URI with "//" after its scheme.
Uri GetUri(std::string_view text);

}  // namespace skiff::NetworkHelper
