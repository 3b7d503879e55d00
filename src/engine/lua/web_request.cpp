/*
 * Binds the script names of an HTTP request to its getters, so that scripts can follow it and read
 * the reply, during static initialisation.
 */
#include "engine/web/web_request.h"

#include "engine/reflect/describe.h"

namespace skiff {
namespace {

// A reply of 404 gives both an error and a status, while a failed connection gives an error and
// status 0. The lambda round Abort returns nothing, whatever the method itself returns.
const auto kWebRequest =
    Describe<WebRequest>("WebRequest", "An HTTP request that is under way or has ended.")
        .Property("url", &WebRequest::url)
        .Property("isDone", &WebRequest::done)
        .Property("progress", &WebRequest::progress)
        .Doc("Of the download, from 0 to 1.")
        .Property("error", &WebRequest::error)
        .Doc("The network error, or the status line of a status of 400 or above; nil on success.")
        .Property("status", &WebRequest::status)
        .Doc("The HTTP status; 0 without a response.")
        .Property("text", &WebRequest::text)
        .Doc("The body as UTF-8 text.")
        .Property("bytes", &WebRequest::bytes)
        .Doc("The body as it arrived.")
        .Property("responseHeaders", &WebRequest::response_headers)
        .Doc("By lower-case name.")
        .Method("Abort()", [](WebRequest& request) { request.Abort(); })
        .Doc("Ends the request with an error, unless it is done.");

}  // namespace
}  // namespace skiff
