/*
 * Sends each request down one of three paths: local files are read on the thread pool, hosts that
 * a provided resolver must name wait in a list that is checked every frame, and the rest go
 * straight to the web thread. The request and its worker share one `Transfer`; until `done` is
 * set, the main thread reads only its counters and not its response. An exception while starting
 * becomes the network error of a request that is already done.
 */
#include "engine/web/web_request.h"

#include <filesystem>

#include "engine/base/files.h"
#include "engine/base/slot.h"
#include "engine/base/text.h"
#include "engine/base/thread_pool.h"
#include "engine/engine.h"
#include "engine/web/curl/curl_client.h"
#include "engine/web/resolver.h"
#include "engine/web/transfer.h"

namespace skiff {
namespace {

constexpr std::string_view kFileScheme = "file://";

// File URLs are usually made by joining, so the path is tried as it stands before it is unescaped.
void ReadLocalFile(Transfer& transfer) {
  std::string path = transfer.url.substr(transfer.url.starts_with('/') ? 0 : kFileScheme.size());
  // A plus sign is escaped first, so that it comes out of the unescaping as a plus sign.
  if (!std::filesystem::exists(path)) path = UnescapeUrl(ReplaceAll(path, "+", "%2B"));
  if (!std::filesystem::is_regular_file(path)) throw std::runtime_error("No such file: " + path);
  // Checked before the file is read, so one over the limit is never loaded.
  transfer.Expect(std::filesystem::file_size(path));
  transfer.Take(ReadFile(path));
  transfer.response.status = 200;
}

void CheckHeaders(const WebHeaders& headers) {
  // The length is given because the zero byte would otherwise end the view after two characters.
  constexpr std::string_view kBreaks("\r\n\0", 3);
  for (const auto& [name, value] : headers) {
    // A line break would start another header line, a zero byte would cut the line short, and a
    // colon would end the name early.
    if (name.empty() || Contains(name, ":") || (name + value).find_first_of(kBreaks) != name.npos) {
      throw std::invalid_argument("Invalid request header: " + name);
    }
  }
}

// Hands the transfer to the web thread, to connect to `address` when one is given.
void Connect(const std::shared_ptr<Transfer>& transfer, const std::string& host,
             const std::string& address) {
  if (!address.empty()) {
    // The brackets keep the address's colons apart from the route's: "example.com" and
    // "2001:db8::1" give "example.com::[2001:db8::1]:". The empty ports stand for any port and for
    // the URL's own.
    bool is_ipv6 = IsAddress(address) && Contains(address, ":");
    transfer->route = host + "::" + (is_ipv6 ? "[" + address + "]" : address) + ":";
  }
  // A proxy on another machine would take a loopback address for itself.
  transfer->allow_proxy = !IsLoopback(host) && !IsLoopback(address);
  transfer->trusted_certificates = Slot<WebSettings>().trusted_certificates;
  Slot<CurlClient>().Start(transfer);
}

// The transfers whose host a provided resolver is looking up. Each frame starts those whose answer
// is in, so that no frame waits for a name.
class AwaitedRoutes {
 public:
  void Add(std::shared_ptr<Transfer> transfer, std::string host) {
    // On the heap because a `TimedLookup` can be neither copied nor moved, while the vector moves
    // its elements.
    auto lookup = std::make_unique<TimedLookup>(host);
    awaited_.push_back({std::move(transfer), std::move(host), std::move(lookup)});
  }

 private:
  struct Awaited {
    std::shared_ptr<Transfer> transfer;
    std::string host;
    std::unique_ptr<TimedLookup> lookup;
  };

  void StartAnswered() {
    std::vector<Awaited> answered;
    for (auto each = awaited_.begin(); each != awaited_.end();) {
      // Also true once the time is up; `addresses` then throws below, and the transfer ends with
      // that error.
      if (each->lookup->done()) {
        answered.push_back(std::move(*each));
        each = awaited_.erase(each);
      } else {
        ++each;
      }
    }
    for (Awaited& each : answered) {
      const std::shared_ptr<Transfer>& transfer = each.transfer;
      bool started = transfer->Attempt([&] {
        std::vector<std::string> addresses = each.lookup->addresses();
        if (addresses.empty()) throw std::runtime_error("Could not resolve host " + each.host);
        // Only the first address is tried, which is an IPv4 one if there is any.
        Connect(transfer, each.host, addresses.front());
      });
      if (!started) Transfer::Complete(transfer);
    }
  }

  std::vector<Awaited> awaited_;
  // Declared after the list, so it is destroyed before the list that its callback uses.
  Subscription each_frame_ = Events().input.Subscribe([this] { StartAnswered(); });
};

void Start(const std::shared_ptr<Transfer>& transfer) {
  // Libcurl takes the URL as a C string, which a zero byte would cut short.
  if (Contains(transfer->url, {"\0", 1})) throw std::invalid_argument("Malformed URL");
  if (transfer->url.starts_with(kFileScheme) || transfer->url.starts_with('/')) {
    ThreadPool::Queue([transfer] {
      transfer->Attempt([&] { ReadLocalFile(*transfer); });
      // Runs after a failed read too, or the request would never be done.
      Transfer::Complete(transfer);
    });
    return;
  }
  CheckHeaders(transfer->options.headers);
  std::string host = CurlClient::HostOf(transfer->url);
  const std::string& address = transfer->options.address;
  // With an address at hand there is nothing to look up, and without a provided resolver libcurl
  // looks the name up itself.
  if (address.empty() && Service<Resolver>() && !IsAddress(host)) {
    return Slot<AwaitedRoutes>().Add(transfer, std::move(host));
  }
  Connect(transfer, host, address);
}

const WebResponse& ResponseOf(const Transfer& transfer) {
  // Static because the accessors return references into it.
  static const WebResponse kNone;
  return transfer.done ? transfer.response : kNone;
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) { return Send(std::move(url), {}); }

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, Bytes body, WebHeaders headers) {
  return Send(std::move(url), {.body = std::move(body), .headers = std::move(headers)});
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, const WebForm& form) {
  return Post(std::move(url), form.Encode());
}

std::shared_ptr<WebRequest> WebRequest::Send(std::string url, WebOptions options) {
  auto transfer = std::make_shared<Transfer>();
  transfer->url = std::move(url);
  transfer->options = std::move(options);
  if (!transfer->Attempt([&] { Start(transfer); })) Transfer::Complete(transfer);
  return std::make_shared<WebRequest>(std::move(transfer));
}

WebRequest::WebRequest(std::shared_ptr<Transfer> transfer) : transfer_(std::move(transfer)) {}

// The worker has its own reference to the transfer, so nothing is freed under it.
WebRequest::~WebRequest() { transfer_->aborted = true; }

const std::string& WebRequest::url() const { return transfer_->url; }

bool WebRequest::done() const { return transfer_->done; }

float WebRequest::progress() const {
  if (done()) return 1;
  int64_t expected = transfer_->expected_size;
  // 50 bytes of 200 give 0.25. A length of 0 or -1 gives 0.
  return expected > 0 ? std::min(1.0f, float(double(transfer_->body_size) / expected)) : 0;
}

int64_t WebRequest::received() const { return transfer_->received; }

std::optional<std::string> WebRequest::error() const {
  const WebResponse& response = ResponseOf(*transfer_);
  if (!response.failed()) return std::nullopt;
  return response.network_error.value_or(response.status_line);
}

bool WebRequest::network_error() const { return ResponseOf(*transfer_).network_error.has_value(); }

int WebRequest::status() const { return ResponseOf(*transfer_).status; }

const WebHeaders& WebRequest::response_headers() const { return ResponseOf(*transfer_).headers; }

const Bytes& WebRequest::bytes() const { return ResponseOf(*transfer_).body; }

std::string WebRequest::text() const { return ValidUtf8(WithoutByteOrderMark(bytes())); }

Bytes WebRequest::TakeBytes() {
  // Until `done` the body is the worker's, so nothing is taken. Afterwards `bytes` and `text` are
  // empty.
  return done() ? std::exchange(transfer_->response.body, {}) : Bytes();
}

void WebRequest::Abort(std::string reason) {
  if (done()) return;
  // The worker may still be writing to the old transfer, so the outcome goes into a new one.
  auto ended = std::make_shared<Transfer>();
  ended->url = url();
  ended->response.network_error = std::move(reason);
  ended->done = true;
  // The request now reads the new transfer, so `received` falls back to 0, and the old one is
  // merely flagged for its worker.
  std::exchange(transfer_, std::move(ended))->aborted = true;
}

}  // namespace skiff
