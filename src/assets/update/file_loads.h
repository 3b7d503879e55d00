// Downloads that report through callbacks. Start one as a routine of any component. Without
// `onError` the message is logged.
#pragma once

#include <functional>

#include "assets/update/download.h"

namespace skiff::AssetPipeline {

using OnDownloaded = std::function<void(Download& response)>;
using OnDownloadError = std::function<void(const std::string& message)>;

Routine DownloadByOrrinWebRequest(std::string url, OnDownloaded onFinish, OnDownloadError onError,
                                  int maxRetry = MAX_RETRYCOUNT, float retryDelay = 2);
// Tries again after an error status too, and minds an error page only with `converText`.
Routine LoadFileByWWW(std::string url, OnDownloaded onFinish, OnDownloadError onError, int maxRetry,
                      float retryDelay, bool converText);

// One attempt, in which only a network error is a failure.
using OnLoaded = std::function<void(WebRequest& response)>;

Routine LoadFileByOrrinWebRequest(std::string url, OnLoaded onFinish, OnDownloadError onError);
Routine LoadFileByOrrinWebRequest(std::shared_ptr<WebRequest> request, OnLoaded onFinish,
                                  OnDownloadError onError);

}  // namespace skiff::AssetPipeline
