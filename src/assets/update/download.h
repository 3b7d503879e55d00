// The updater's one way of getting a file. Network errors, silence and a body of another length
// than the target's are tried again; an error status, an error page, a wrong digest and a failed
// write are final.
//
//   Download download(url);
//   auto transfer = download.Run();
//   co_await transfer;
#pragma once

#include <string>

#include "assets/update/download_sink.h"
#include "engine/scene/routine.h"

namespace skiff::AssetPipeline {

inline constexpr int MAX_RETRYCOUNT = 3;
inline constexpr int MAX_DOWNLOADCOUNT = 5;  // bundles in flight

struct RetryRule {
  int attempts = MAX_RETRYCOUNT;
  float delay = 2;
  bool on_error_status = false;
};

class Download {
 public:
  enum class Outcome { Failed, ErrorPage, WrongDigest, NotSaved, Done };

  explicit Download(std::string url, DownloadTarget target = {}, RetryRule retry = {})
      : url(std::move(url)), target(std::move(target)), retry(retry) {}

  // The download must outlive the routine.
  Routine Run();

  // Whether the server sent a whole file, right or wrong.
  bool arrived() const { return outcome != Outcome::Failed && outcome != Outcome::ErrorPage; }
  // The message for one that has not arrived.
  std::string LoadError() const { return "Load url error:" + url; }
  std::string text() const;

  const std::string url;
  const DownloadTarget target;
  const RetryRule retry;

  Outcome outcome = Outcome::Failed;
  std::string reason;  // why it failed, or was not saved
  std::string md5;     // of what arrived, when the target has one
  Bytes body;          // unless it went to a file

 private:
  Routine Attempt(bool& worth_retrying);
};

// `url` with a query that no cache on the way has seen.
std::string Uncached(const std::string& url);

}  // namespace skiff::AssetPipeline
