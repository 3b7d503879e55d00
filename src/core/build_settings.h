// The keys, service addresses and limits that differ from one deployment to the next. They start
// out as the CMake cache variables of cmake/BuildSettings.cmake; a test assigns its own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/slot.h"

namespace skiff {

struct BuildSettings {
  // Needs no engine, so the content tools can make one too.
  BuildSettings();

  static BuildSettings& Current() { return Slot<BuildSettings>(); }

  std::string LUA_KEY;         // enciphers the script archive
  std::string DLL_KEY;         // enciphers code modules
  std::string HA_SESSION_KEY;  // begins the key of the gateway's cipher
  uint64_t XOR_KEY;            // the plain TCP link's scrambler: its key,
  uint8_t xor_constant;        // and its fixed byte
  std::string PublicKey;       // an RSAKeyValue in XML that hides logged URLs; may be empty

  // Each is a name or an address, with or without a port. An empty one is not configured: a request
  // to it fails at once and nothing leaves the machine.
  std::string gm_cdn_host;
  std::string http_dns_host;
  std::string short_url_host;
  std::string client_data_host;
  std::string publisher_sdk_host;

  std::string short_url_app_key;
  std::string crash_report_app_id;
  std::string cloud_storage_domain;
  std::string cloud_storage_bucket;

  // The longest voice message, recorded or read, in seconds. Voice files come from other players,
  // and a frame of one byte decodes to 640 bytes of samples.
  int VoiceMaxSeconds;
};

// `scheme` + "://" + `host` + `path`, or "" for a host that is not configured. A host that brings
// a scheme of its own, as a local server may, keeps it.
std::string ServiceUrl(std::string_view scheme, std::string_view host, std::string_view path);

}  // namespace skiff
