/*
 * Exposes the web request component to scripts. Most entries lead straight to its methods, while
 * the two that post raw data share one adapter for the script's arguments.
 */
#include "net/http/www_request.h"

#include "core/codecs/byte_array.h"
#include "engine/reflect/describe.h"

namespace skiff {
namespace {

// A Lua string is bytes and text at once, so this serves for both.
WWWRequest::Request Post(WWWRequest& self, std::string url, std::optional<WebHeaders> headers,
                         BytesArgument data, WWWRequest::OnDone on_done) {
  // Headers left out become an empty set. The URL and the callback are moved on, as this function
  // has its own copies.
  return self.Post(std::move(url), headers.value_or(WebHeaders()), Bytes(data.bytes),
                   std::move(on_done));
}

const auto kWWWRequest =
    Describe<WWWRequest, Component>(
        "WWWRequest",
        "Web requests without retry or time-out. The callback gets the request once it is done, "
        "whether it succeeded or not.")
        .Static("CreateInstance()", &WWWRequest::CreateInstance)
        .StaticProperty("Instance", &WWWRequest::Instance)
        .Method("Get(url, callback)", &WWWRequest::Get)
        .Method("Post(url, headers, data, callback)", &Post)
        .Method("PostBytes(url, headers, text, callback)", &Post)
        .Method("PostHttp(url, key1, param1, key2, param2, callback)", &WWWRequest::PostHttp)
        .Doc("Posts a form of two fields.");

}  // namespace
}  // namespace skiff
