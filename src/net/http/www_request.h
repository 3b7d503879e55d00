// The scripts' own web requests: no DNS fall-back, no retry, no time-out. Each gives its request at
// once, and calls back with that same request in a later frame, whether it succeeded or not.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/component.h"
#include "engine/web/web_request.h"

namespace skiff {

class WWWRequest : public Component {
 public:
  using Request = std::shared_ptr<WebRequest>;
  using OnDone = std::function<void(Request)>;  // may be empty

  static void CreateInstance();
  static WWWRequest* Instance();

  Request Get(std::string url, OnDone on_done);
  Request Post(std::string url, WebHeaders headers, Bytes data, OnDone on_done);
  // Posts a form of two fields, and logs the outcome too.
  void PostHttp(std::string url, std::string key1, std::string param1, std::string key2,
                std::string param2, OnDone on_done);

 private:
  Request Watch(Request request, OnDone on_done);
};

}  // namespace skiff
