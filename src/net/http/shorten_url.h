// Short links from the URL-shortening service that the build settings name.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/web/web_request.h"

namespace skiff::ShortenUrl {

inline constexpr char ShortKey[] = "url_short";
inline constexpr char UnknowError[] = "unkonw error!";

// The plain entries of one answer, as text.
using Tiny = std::optional<std::map<std::string, std::string>>;

// The request URL with "{0}" for the long URL; "" when no service is configured.
std::string ShortenFormat();

std::shared_ptr<WebRequest> GetTinyUrlWWW(std::string_view longUrl);
// None without a request, and for a reply that is not a list of objects.
Tiny GetTinyUrlHashtable(const WebRequest* www);
std::optional<std::string> GetTinyUrlError(const Tiny& tiny);
std::optional<std::string> GetTinyUrl(const Tiny& tiny);

}  // namespace skiff::ShortenUrl
