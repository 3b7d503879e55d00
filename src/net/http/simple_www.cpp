/*
 * Runs each request as a routine that waits frame by frame. Receive starts RunReceive, which has
 * Fetch make the attempts, then reports a failure, inflates the body if asked and calls back; Send
 * starts RunSend, which posts once. Both try to hold a slot in requestList meanwhile. The Request
 * lives in the routine, and Fetch and the time-out helpers change it through references, so it
 * must stay put until they are done.
 */
#include "net/http/simple_www.h"

#include <fmt/core.h>

#include "core/log/game_debug.h"
#include "core/text/multi_language_manager.h"
#include "engine/base/log.h"
#include "engine/game_time.h"
#include "net/http/error_page.h"
#include "net/http/http_controller.h"
#include "net/reports/cdn_report_helper.h"

namespace skiff {
namespace {

constexpr double kRetryDelay = 1;
constexpr double kLongestSilence = 15;
constexpr int kTimedOutText = 34;

// Holds a request's slot until its routine ends, whichever way.
class HeldSlot {
 public:
  // The slot keeps the request's address, so the request must outlive this holder; as a parameter
  // of the routine it does.
  HeldSlot(SimpleWWW& owner, const Request& request)
      : owner_(&owner), index_(owner.AddRequstList(request)) {}
  // A copy would clear the index a second time, perhaps after another request has taken it.
  HeldSlot(const HeldSlot&) = delete;
  HeldSlot& operator=(const HeldSlot&) = delete;
  ~HeldSlot() {
    if (owner_) owner_->ClearRequstList(index_);
  }

 private:
  Ref<SimpleWWW> owner_;
  int index_;
};

// Leaves the body in `request`, or else a message in `failure`.
Routine Fetch(Request& request, SimpleWWW::OnProgress on_progress,
              std::optional<std::string>& failure) {
  // A server that stays silent takes about 15 + 1 + 15 + 1 + 15 = 47 seconds to fail, as the pause
  // comes only between attempts.
  for (int attempt = 1;; ++attempt) {
    SimpleWWW::AddRequestTimeout(request);
    std::shared_ptr<WebRequest> web = request.Send();
    co_await NextFrame();  // however quick the answer, no callback runs inside the caller
    bool timed_out = false;
    while (!web->done()) {
      timed_out = SimpleWWW::CheckRequestTimeout(request, web->progress(), web->received());
      if (timed_out) {
        web->Abort(LocalText(kTimedOutText));
        break;
      }
      if (on_progress) Guarded([&] { on_progress(web->progress()); });
      co_await NextFrame();
    }
    SimpleWWW::RemoveRequestTimeout(request);

    failure = web->error();
    if (!failure) {
      // An error page counts as a failure at once, without another attempt. Its text is read
      // before TakeBytes takes the body.
      if (IsErrorPage(web->bytes())) failure = web->text();
      request.bytes = web->TakeBytes();
      co_return;
    }
    if (attempt == SimpleWWW::MAXIMUMREDIRECTS) co_return;
    GameDebug::Log(fmt::format("{}Try again Link url : {} , time : {}", timed_out ? "TimeOut " : "",
                               HttpController::RSAEncrypt(request.used_url()), attempt));
    co_await UnscaledSeconds(kRetryDelay);
  }
}

}  // namespace

void SimpleWWW::Receive(Request request, OnBytes on_bytes, OnProgress on_progress, OnError on_error,
                        bool inflate, ConnectionType) {
  StartRoutine(RunReceive(std::move(request), std::move(on_bytes), std::move(on_progress),
                          std::move(on_error), inflate));
}

Routine SimpleWWW::RunReceive(Request request, OnBytes on_bytes, OnProgress on_progress,
                              OnError on_error, bool inflate) {
  HeldSlot slot(*this, request);
  std::optional<std::string> failure;
  auto fetch = Fetch(request, on_progress, failure);
  co_await fetch;
  // Reporting comes before inflation, so a damaged body reaches on_error but not the CDN report.
  if (failure && request.report_failure) CdnReportHelper::Report(request.used_url(), *failure);

  if (!failure && inflate) {
    try {
      auto inflation = request.Uncompress();
      co_await inflation;
    } catch (const std::exception& damage) {
      failure = damage.what();
    }
  }
  if (failure) {
    if (on_error) on_error(*failure);
    co_return;
  }
  // Progress 1 comes just before the body, and only once any inflation has succeeded.
  if (on_progress) Guarded([&] { on_progress(1); });
  if (on_bytes) on_bytes(std::move(request.bytes));
}

void SimpleWWW::Send(Request request, Bytes bytes, std::function<void()> on_finish,
                     OnError on_error) {
  StartRoutine(
      RunSend(std::move(request), std::move(bytes), std::move(on_finish), std::move(on_error)));
}

Routine SimpleWWW::RunSend(Request request, Bytes bytes, std::function<void()> on_finish,
                           OnError on_error) {
  HeldSlot slot(*this, request);
  WebHeaders headers{{"Content-Type", "application/octet-stream"}, {"Connection", "close"}};
  std::shared_ptr<WebRequest> web = WebRequest::Post(request.url, std::move(bytes), headers);
  // Waiting first keeps the callbacks out of the caller's own call, even if the post is done at
  // once.
  do {
    co_await NextFrame();
  } while (!web->done());
  if (std::optional<std::string> failure = web->error()) {
    if (on_error) on_error(*failure);
  } else if (on_finish) {
    on_finish();
  }
}

int SimpleWWW::AddRequstList(const Request& request) {
  // Null marks a free slot. With all 20 taken, the 21st request gets -1, which ClearRequstList
  // ignores.
  auto free = std::find(requestList.begin(), requestList.end(), nullptr);
  if (free == requestList.end()) return -1;
  *free = &request;
  return int(free - requestList.begin());
}

void SimpleWWW::ClearRequstList(int index) {
  if (index >= 0 && index < std::ssize(requestList)) requestList[index] = nullptr;
}

void SimpleWWW::AddRequestTimeout(Request& request) {
  request.progress = 0;
  request.received = 0;
  request.progress_time = Time::SinceStartup();
}

// A change of progress or byte count restarts the clock for later calls; exactly 15 seconds of
// silence still pass. Without a clock, before AddRequestTimeout or after RemoveRequestTimeout,
// nothing times out.
bool SimpleWWW::CheckRequestTimeout(Request& request, float progress, int64_t received) {
  if (!request.progress_time) return false;
  double now = Time::SinceStartup();
  double elapsed = now - *request.progress_time;
  if (progress != request.progress || received != request.received) {
    request.progress = progress;
    request.received = received;
    request.progress_time = now;
  }
  if (elapsed <= kLongestSilence) return false;
  GameDebug::Log(fmt::format("passTime={} checkTime={}", elapsed, kLongestSilence));
  return true;
}

void SimpleWWW::RemoveRequestTimeout(Request& request) { request.progress_time.reset(); }

}  // namespace skiff
