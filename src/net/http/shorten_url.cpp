/*
 * Builds the request to the shortening service and reads its reply: GetTinyUrlHashtable makes a
 * map of the text, from which GetTinyUrl takes the short link, while GetTinyUrlError tells whether
 * there was a map at all.
 */
#include "net/http/shorten_url.h"

#include <nlohmann/json.hpp>

#include "core/build_settings.h"
#include "engine/base/text.h"
#include "engine/base/url_escape.h"

namespace skiff::ShortenUrl {

std::string ShortenFormat() {
  const BuildSettings& settings = BuildSettings::Current();
  return ServiceUrl(
      "http", settings.short_url_host,
      "/short_url/shorten.json?source=" + EscapeUrl(settings.short_url_app_key) + "&url_long={0}");
}

std::shared_ptr<WebRequest> GetTinyUrlWWW(std::string_view longUrl) {
  return WebRequest::Get(ReplaceAll(ShortenFormat(), "{0}", EscapeUrl(longUrl)));
}

Tiny GetTinyUrlHashtable(const WebRequest* www) {
  if (!www) return std::nullopt;
  // With exceptions off, a malformed reply parses to a discarded value, which is no array and so
  // ends as none.
  auto reply = nlohmann::json::parse(www->text(), nullptr, false);
  if (!reply.is_array() || reply.empty() || !reply[0].is_object()) return std::nullopt;

  std::map<std::string, std::string> entries;
  for (const auto& [key, value] : reply[0].items()) {
    // Nested values and nulls are dropped. A number 7 becomes "7"; strings skip dump, which would
    // put quotes around them.
    if (value.is_structured() || value.is_null()) continue;
    entries[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return entries;
}

std::optional<std::string> GetTinyUrlError(const Tiny& tiny) {
  if (tiny) return std::nullopt;
  return UnknowError;
}

std::optional<std::string> GetTinyUrl(const Tiny& tiny) {
  if (!tiny || !tiny->contains(ShortKey)) return std::nullopt;
  return tiny->at(ShortKey);
}

}  // namespace skiff::ShortenUrl
