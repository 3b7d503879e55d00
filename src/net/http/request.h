// One request of the HTTP front end. The query of its URL becomes form fields, so that a URL with a
// query goes out as a form post to the bare URL.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/routine.h"
#include "engine/web/web_request.h"

namespace skiff {

struct Request {
  explicit Request(std::string url, WebHeaders headers = {});

  // Unescapes the value. Of two fields with one name, the later wins.
  void AddField(const std::string& field, std::string_view value);

  // A lone "ver" only defeats caches, and leaves the request a GET of the whole URL.
  bool is_post() const;
  const std::string& used_url() const { return is_post() ? postUrl : url; }
  // Starts one attempt.
  std::shared_ptr<WebRequest> Send() const;

  // Inflates `bytes` on the thread pool. Throws when they are damaged, or on a second call.
  Routine Uncompress();

  std::string url;
  std::string postUrl;  // without the query
  WebHeaders headers;
  std::map<std::string, std::string> formFields;
  std::string address;  // to connect to, when the device cannot resolve the host
  bool report_failure = true;

  Bytes bytes;
  bool sent = false;
  float progress = 0;
  int64_t received = 0;  // bytes, which show life where a response has no length to progress along
  std::optional<double> progress_time;  // when either last changed, during an attempt

 private:
  void ConverUrlToPost();
};

}  // namespace skiff
