/*
 * Turns a URL into what one attempt sends: the constructor splits the query into fields, is_post
 * picks GET or post by them, and Send builds a fresh WebRequest each time, so that a retry can
 * repeat it.
 */
#include "net/http/request.h"

#include "core/codecs/zip_lib_utils.h"
#include "core/log/game_debug.h"
#include "engine/base/text.h"
#include "engine/scene/on_thread_pool.h"

namespace skiff {

Request::Request(std::string url, WebHeaders headers)
    : url(std::move(url)), headers(std::move(headers)) {
  ConverUrlToPost();
}

// A URL ending in a?ver=3&id=7 gives a bare URL and two fields, a post, since 2 > 1; with ver=3
// alone, 1 > 1 fails and it stays a GET.
void Request::ConverUrlToPost() {
  size_t mark = url.find('?');
  postUrl = url.substr(0, mark);
  if (mark == url.npos) return;
  for (const std::string& part : Split(url.substr(mark + 1), '&')) {
    std::vector<std::string> pieces = Split(part, '=');
    if (pieces.size() == 2) {
      AddField(pieces[0], pieces[1]);
    } else {
      GameDebug::LogError("Can Not Parse Url Param");
    }
  }
}

void Request::AddField(const std::string& field, std::string_view value) {
  formFields[field] = UnescapeUrl(value);
}

bool Request::is_post() const { return formFields.size() > formFields.count("ver"); }

std::shared_ptr<WebRequest> Request::Send() const {
  WebOptions options{.headers = headers, .address = address};
  if (is_post()) options.body = WebForm{{formFields.begin(), formFields.end()}}.Encode();
  return WebRequest::Send(used_url(), std::move(options));
}

Routine Request::Uncompress() {
  if (std::exchange(sent, true)) throw std::logic_error("Request has already completed.");
  // The pool works on a shared buffer of its own, so it never touches this request, whatever
  // becomes of that meanwhile.
  auto data = std::make_shared<Bytes>(std::move(bytes));
  auto inflation = OnThreadPool([data] { *data = ZipLibUtils::Uncompress(*data); });
  co_await inflation;
  bytes = std::move(*data);
}

}  // namespace skiff
