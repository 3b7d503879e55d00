#include "assets/update/download.h"

#include <fmt/core.h>

#include "core/log/game_debug.h"
#include "engine/base/text.h"
#include "engine/game_time.h"
#include "engine/host/host.h"

namespace skiff::AssetPipeline {
namespace {

constexpr double kLongestSilence = 30;

}  // namespace

Routine Download::Run() {
  GameDebug::Log("DownloadByOrrinWebRequest  " + url);
  for (int count = 1; count <= retry.attempts; ++count) {
    bool worth_retrying = false;
    auto attempt = Attempt(worth_retrying);
    co_await attempt;
    if (!worth_retrying || count == retry.attempts) break;
    GameDebug::Log(fmt::format("Try again Link url : {} , time : {}", url, count));
    co_await UnscaledSeconds(retry.delay);
  }
  if (outcome == Outcome::Failed) GameDebug::Log(url + ": " + reason);
  if (outcome == Outcome::Done && !target.path.empty()) {
    Host::Current().exclude_from_backup(target.path);
  }
}

Routine Download::Attempt(bool& worth_retrying) {
  auto sink = std::make_shared<DownloadSink>(target);
  std::shared_ptr<WebRequest> request = WebRequest::Send(
      url, {.sink = sink, .max_size = std::max(target.size, WebOptions::kDefaultMaxSize)});

  int64_t received = 0;
  for (double last_heard = Time::SinceStartup(); !request->done();) {
    if (received != request->received()) {
      received = request->received();
      last_heard = Time::SinceStartup();
    }
    if (Time::SinceStartup() - last_heard >= kLongestSilence) {
      reason = "The server has fallen silent";
      worth_retrying = true;
      co_return;
    }
    co_await NextFrame();
  }

  if (sink->write_error) {
    outcome = Outcome::NotSaved;
    reason = *sink->write_error;
  } else if (std::optional<std::string> error = request->error()) {
    reason = *error;
    worth_retrying = request->network_error() || retry.on_error_status;
  } else {
    md5 = sink->md5;
    body = std::move(sink->body);
    outcome = sink->error_page                 ? Outcome::ErrorPage
              : md5 != target.md5.value_or("") ? Outcome::WrongDigest
                                               : Outcome::Done;
  }
}

std::string Download::text() const { return ValidUtf8(WithoutByteOrderMark(body)); }

std::string Uncached(const std::string& url) {
  return fmt::format("{}?ver={}", url, Time::LocalTicks());
}

}  // namespace skiff::AssetPipeline
