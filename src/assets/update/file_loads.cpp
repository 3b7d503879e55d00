#include "assets/update/file_loads.h"

#include <fmt/core.h>

#include "core/log/game_debug.h"

namespace skiff::AssetPipeline {
namespace {

constexpr char kNoUrl[] = "LoadFileByWWW:url is null";

void Fail(const OnDownloadError& on_error, const std::string& message) {
  if (on_error) {
    on_error(message);
  } else {
    GameDebug::LogError(message);
  }
}

}  // namespace

Routine DownloadByOrrinWebRequest(std::string url, OnDownloaded onFinish, OnDownloadError onError,
                                  int maxRetry, float retryDelay) {
  if (maxRetry <= 0) co_return;
  Download download(url, {}, {maxRetry, retryDelay});
  auto transfer = download.Run();
  co_await transfer;
  if (!download.arrived()) {
    Fail(onError, download.LoadError());
  } else if (onFinish) {
    onFinish(download);
  }
}

Routine LoadFileByWWW(std::string url, OnDownloaded onFinish, OnDownloadError onError, int maxRetry,
                      float retryDelay, bool converText) {
  if (url.empty()) co_return Fail(onError, kNoUrl);
  if (maxRetry <= 0) co_return;
  Download download(url, {}, {.attempts = maxRetry, .delay = retryDelay, .on_error_status = true});
  auto transfer = download.Run();
  co_await transfer;
  if (converText ? !download.arrived() : download.outcome == Download::Outcome::Failed) {
    Fail(onError, download.LoadError());
  } else if (onFinish) {
    onFinish(download);
  }
}

Routine LoadFileByOrrinWebRequest(std::string url, OnLoaded onFinish, OnDownloadError onError) {
  if (url.empty()) co_return Fail(onError, kNoUrl);
  auto load = LoadFileByOrrinWebRequest(WebRequest::Get(url), onFinish, onError);
  co_await load;
}

Routine LoadFileByOrrinWebRequest(std::shared_ptr<WebRequest> request, OnLoaded onFinish,
                                  OnDownloadError onError) {
  while (!request->done()) co_await NextFrame();
  if (request->network_error()) {
    Fail(onError, fmt::format("Load url:{}\nerror:{}", request->url(), *request->error()));
  } else if (onFinish) {
    onFinish(*request);
  }
}

}  // namespace skiff::AssetPipeline
