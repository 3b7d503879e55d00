#include "net/tcp/network_helper.h"

#include <regex>

#include "engine/base/bytes.h"
#include "engine/base/text.h"
#include "net/tcp/ip_manager.h"

namespace skiff::NetworkHelper {
namespace {

// "" when there is none.
std::string FirstAddressIn(std::string_view text) {
  static const std::regex kAddress(R"(([012]?[0-9]{1,2}\.){3}([012]?[0-9]{1,2}))");
  std::cmatch match;
  return std::regex_search(text.begin(), text.end(), match, kAddress) ? match.str() : "";
}

// Cuts `text` short at `at`, and gives what stood there less its first `skip` characters.
std::string CutOff(std::string_view& text, size_t at, size_t skip = 1) {
  if (at == text.npos) return "";
  std::string tail(text.substr(at + skip));
  text = text.substr(0, at);
  return tail;
}

}  // namespace

bool IsIPFormat(std::string_view host) { return !FirstAddressIn(host).empty(); }

std::string ConvertIPV4To6(std::string_view ipv4) {
  return (ipv4.empty() || Contains(ipv4, ":") ? "" : "64:ff9b::") + std::string(ipv4);
}

std::string ConvertUrl4To6(std::string_view url) {
  std::string address = FirstAddressIn(url);
  return ReplaceAll(url, address, "[" + ConvertIPV4To6(address) + "]");
}

std::string GetLocalIP() { return IPManager::GetIP(ADDRESSFAM::IPv4).value_or(""); }

Uri GetUri(std::string_view text) {
  const FormatError malformed("'" + std::string(text) + "' is not an absolute URI");
  const size_t scheme_end = text.find("://");
  if (scheme_end == 0 || scheme_end == text.npos) throw malformed;

  Uri uri{.scheme = ToLower(text.substr(0, scheme_end))};
  std::string_view rest = text.substr(scheme_end + 3);
  uri.fragment = CutOff(rest, rest.find('#'));
  uri.query = CutOff(rest, rest.find('?'));
  uri.path = CutOff(rest, rest.find('/'), 0);
  rest.remove_prefix(rest.rfind('@') + 1);
  if (size_t colon = rest.rfind(':'); colon != rest.npos && !rest.ends_with(']')) {
    uri.port = ParseInt(CutOff(rest, colon));
    if (!uri.port) throw malformed;
  }
  if (rest.starts_with('[') && rest.ends_with(']')) rest = rest.substr(1, rest.size() - 2);
  uri.host = rest;
  return uri;
}

}  // namespace skiff::NetworkHelper
