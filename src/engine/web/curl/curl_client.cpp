/*
 * Runs all transfers on one worker thread around a curl multi handle. `Start` and `Stop` change
 * the shared state under the mutex and wake the worker. Each round of `Run` takes over the waiting
 * transfers, drops the aborted ones, lets curl work, completes what has finished and then sleeps
 * until there is activity, a wakeup or a timeout. The exchanges belong to the worker alone and
 * need no lock.
 */
#include "engine/web/curl/curl_client.h"

#include <map>

#include "engine/base/text.h"
#include "engine/engine.h"
#include "engine/web/curl/curl_exchange.h"

namespace skiff {
namespace {

// Further requests wait their turn rather than use up the process's file descriptors.
constexpr long kMaxConnections = 256;
constexpr long kMaxIdleConnections = 16;
// How soon an abandoned transfer is noticed, in milliseconds.
constexpr int kBusyPoll = 100;
// With no exchange there is nothing to watch, and a wakeup cuts the wait short.
constexpr int kIdlePoll = 60'000;

using Exchanges = std::map<CURL*, std::unique_ptr<CurlExchange>>;

void CompleteFinished(CURLM* multi, Exchanges& exchanges) {
  int left = 0;
  while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
    auto finished = exchanges.find(message->easy_handle);
    finished->second->Complete(message->data.result);
    exchanges.erase(finished);
  }
}

}  // namespace

std::string CurlClient::HostOf(const std::string& url) {
  // The parser would take the first step of the path for the host of "http:///path".
  if (url.empty() || ToLower(url).starts_with("http:///") ||
      ToLower(url).starts_with("https:///")) {
    throw std::invalid_argument("No host is configured");
  }
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  char* part = nullptr;
  CURLUcode error =
      curl_url_set(parsed.get(), CURLUPART_URL, ReplaceAll(url, " ", "%20").c_str(), 0);
  if (!error) error = curl_url_get(parsed.get(), CURLUPART_HOST, &part, 0);
  if (error) throw std::invalid_argument(std::string("Malformed URL: ") + curl_url_strerror(error));
  std::string host = part;
  curl_free(part);
  // An IPv6 host comes in brackets, which are taken off: "[::1]" becomes "::1".
  return host.starts_with('[') ? host.substr(1, host.size() - 2) : host;
}

CurlClient::CurlClient() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
  curl_multi_setopt(multi_, CURLMOPT_MAX_TOTAL_CONNECTIONS, kMaxConnections);
  curl_multi_setopt(multi_, CURLMOPT_MAXCONNECTS, kMaxIdleConnections);
  // The worker uses `multi_` at once, so the handle is set up before it starts.
  thread_ = std::thread([this] { Run(); });
  on_engine_stopping_ = Events().stopping.Subscribe([this] { Stop(); });
}

CurlClient::~CurlClient() {
  // The worker has to be gone, and its exchanges with it, before the handle they use is cleaned
  // up.
  Stop();
  curl_multi_cleanup(multi_);
  curl_global_cleanup();
}

void CurlClient::Start(std::shared_ptr<Transfer> transfer) {
  std::lock_guard lock(mutex_);
  waiting_.push_back(std::move(transfer));
  // Curl remembers a wakeup that comes between two polls, so the transfer does not have to wait
  // for the timeout.
  curl_multi_wakeup(multi_);
}

void CurlClient::Stop() {
  {
    // The lock is released before joining, because `Run` needs it to see the flag.
    std::lock_guard lock(mutex_);
    stopping_ = true;
    curl_multi_wakeup(multi_);
  }
  // The engine's stop and the destructor both come here, and the second finds nothing to join.
  if (thread_.joinable()) thread_.join();
}

void CurlClient::Run() {
  Exchanges exchanges;
  for (;;) {
    std::vector<std::shared_ptr<Transfer>> starting;
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return;
      // Swapping keeps the lock short: exchanges are made after it is released.
      starting.swap(waiting_);
    }
    for (auto& transfer : starting) {
      auto exchange = std::make_unique<CurlExchange>(multi_, std::move(transfer));
      // The key is the handle by which curl's messages name a transfer. `std::move` is only a
      // cast, so `handle()` is still called on a full pointer.
      exchanges[exchange->handle()] = std::move(exchange);
    }
    std::erase_if(exchanges, [](const auto& entry) { return entry.second->aborted(); });

    int running = 0;
    curl_multi_perform(multi_, &running);
    CompleteFinished(multi_, exchanges);
    curl_multi_poll(multi_, nullptr, 0, exchanges.empty() ? kIdlePoll : kBusyPoll, nullptr);
  }
}

}  // namespace skiff
