/*
 * Starts web requests and watches each from a routine until it is done. Get, Post and PostHttp all
 * go through Watch, which starts CallWhenDone and returns the request it was given.
 */
#include "net/http/www_request.h"

#include "core/log/game_debug.h"
#include "engine/base/log.h"
#include "engine/base/slot.h"
#include "engine/scene/scenes.h"

namespace skiff {
namespace {

Routine CallWhenDone(WWWRequest::Request request, WWWRequest::OnDone on_done) {
  // The frame comes before the first test, so the caller has its request in hand before the
  // callback runs, even for an instant answer.
  do co_await NextFrame();
  while (!request->done());
  if (on_done) on_done(request);
}

}  // namespace

void WWWRequest::CreateInstance() {
  // A second call logs an error and keeps the first instance.
  if (Instance()) return Log::Error("WWWRequest.Instance already exist");
  Slot<Ref<WWWRequest>>() = &NewKeptComponent<WWWRequest>("WWWRequest");
}

WWWRequest* WWWRequest::Instance() { return Slot<Ref<WWWRequest>>(); }

WWWRequest::Request WWWRequest::Get(std::string url, OnDone on_done) {
  return Watch(WebRequest::Get(std::move(url)), std::move(on_done));
}

WWWRequest::Request WWWRequest::Post(std::string url, WebHeaders headers, Bytes data,
                                     OnDone on_done) {
  return Watch(WebRequest::Post(std::move(url), std::move(data), std::move(headers)),
               std::move(on_done));
}

void WWWRequest::PostHttp(std::string url, std::string key1, std::string param1, std::string key2,
                          std::string param2, OnDone on_done) {
  WebForm form;
  form.AddField(std::move(key1), std::move(param1));
  form.AddField(std::move(key2), std::move(param2));
  // This wrapper is never empty, so the outcome is logged even without on_done; the leading digits
  // tell failure (1s) from success (2s).
  Watch(WebRequest::Post(std::move(url), form), [on_done = std::move(on_done)](Request request) {
    std::optional<std::string> error = request->error();
    GameDebug::Log(error ? "111111111 SendPost:" + *error
                         : "222222222 SendPost:" + request->text());
    if (on_done) on_done(request);
  });
}

WWWRequest::Request WWWRequest::Watch(Request request, OnDone on_done) {
  StartRoutine(CallWhenDone(request, std::move(on_done)));
  return request;
}

}  // namespace skiff
