/*
 * Sets up a libcurl handle for one transfer, puts it on the shared multi handle and carries what
 * arrives back into the transfer. As data comes in, libcurl calls `Deliver`, which passes header
 * lines to `ReceiveHeader` and pieces of the body to `ReceiveBody`. `Complete` then notes
 * libcurl's error, unless one is there already, and publishes the outcome.
 */
#include "engine/web/curl/curl_exchange.h"

#include "engine/base/text.h"

namespace skiff {
namespace {

constexpr long kMaxRedirects = 10;
constexpr long kReceiveBuffer = 128 << 10;
constexpr size_t kMaxHeaderBytes = 1 << 20;

}  // namespace

template <void (CurlExchange::*Receive)(BytesView)>
size_t CurlExchange::Deliver(char* data, size_t, size_t size, void* exchange) {
  auto& self = *static_cast<CurlExchange*>(exchange);
  // An exception must not pass through libcurl, which is C. `Attempt` keeps its message in the
  // transfer, and the error value returned makes libcurl give up.
  bool taken = self.transfer_->Attempt([&] { (self.*Receive)({data, size}); });
  return taken ? size : CURL_WRITEFUNC_ERROR;
}

CurlExchange::CurlExchange(CURLM* multi, std::shared_ptr<Transfer> transfer)
    : multi_(multi), transfer_(std::move(transfer)) {
  curl_easy_setopt(handle_, CURLOPT_URL, ReplaceAll(transfer_->url, " ", "%20").c_str());
  curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle_, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(handle_, CURLOPT_BUFFERSIZE, kReceiveBuffer);
  curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
  // Otherwise dropping a transfer waits for its name lookup, and holds up all the others.
  curl_easy_setopt(handle_, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(handle_, CURLOPT_ERRORBUFFER, error_);
  curl_easy_setopt(handle_, CURLOPT_HEADERFUNCTION, &Deliver<&CurlExchange::ReceiveHeader>);
  curl_easy_setopt(handle_, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &Deliver<&CurlExchange::ReceiveBody>);
  curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);

  if (!transfer_->allow_proxy) curl_easy_setopt(handle_, CURLOPT_PROXY, "");
  if (!transfer_->route.empty()) {
    route_ = curl_slist_append(nullptr, transfer_->route.c_str());
    curl_easy_setopt(handle_, CURLOPT_CONNECT_TO, route_);
  }
  if (!transfer_->trusted_certificates.empty()) {
    curl_easy_setopt(handle_, CURLOPT_CAINFO, transfer_->trusted_certificates.c_str());
  }
  if (const std::optional<Bytes>& body = transfer_->options.body) {
    // Libcurl reads the body in place, so `transfer_` must outlive the handle. The explicit size
    // lets the body hold zero bytes.
    curl_easy_setopt(handle_, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body->size()));
    curl_easy_setopt(handle_, CURLOPT_POSTFIELDS, body->data());
  }
  SetHeaders();
  curl_multi_add_handle(multi_, handle_);
}

CurlExchange::~CurlExchange() {
  // The handle leaves the multi handle before it is cleaned up, and the lists go last, since
  // libcurl uses them without copying.
  curl_multi_remove_handle(multi_, handle_);
  curl_easy_cleanup(handle_);
  curl_slist_free_all(headers_);
  curl_slist_free_all(route_);
}

void CurlExchange::SetHeaders() {
  // Without this a long POST first waits for the server's go-ahead.
  headers_ = curl_slist_append(nullptr, "Expect:");
  for (const auto& [name, value] : transfer_->options.headers) {
    if (ToLower(name) == "content-length") continue;  // always that of the body
    // Libcurl sends "Name;" as a header without a value, whereas "Name:" would leave the header
    // out.
    std::string line = value.empty() ? name + ";" : name + ": " + value;
    headers_ = curl_slist_append(headers_, line.c_str());
  }
  curl_easy_setopt(handle_, CURLOPT_HTTPHEADER, headers_);
}

void CurlExchange::ReceiveHeader(BytesView line) {
  transfer_->received += line.size();
  // Counts on through all the responses of a redirect chain.
  if ((header_bytes_ += line.size()) > kMaxHeaderBytes) {
    throw std::length_error("The response headers are too long");
  }
  WebResponse& response = transfer_->response;
  if (line.starts_with("HTTP/")) {
    long status = 0;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    // A redirect is followed by another response, which replaces it.
    response = {.status = int(status), .status_line = std::string(Trimmed(line))};
  } else if (size_t colon = line.find(':'); colon != line.npos) {
    std::string& value = response.headers[ToLower(line.substr(0, colon))];
    // Repeated headers are joined: "A: 1" and then "a: 2" leave "1, 2" under "a".
    if (!value.empty()) value += ", ";
    value += Trimmed(line.substr(colon + 1));
  }
}

void CurlExchange::ReceiveBody(BytesView bytes) {
  // Holds until the first bytes are taken, so an announced length over the limit fails before any
  // of the body is stored. An unknown length reads as -1, which passes the check and leaves the
  // progress at 0.
  if (transfer_->body_size == 0) {
    curl_off_t length = 0;
    curl_easy_getinfo(handle_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    transfer_->Expect(length);
  }
  transfer_->Take(bytes);
}

void CurlExchange::Complete(CURLcode result) {
  std::optional<std::string>& error = transfer_->response.network_error;
  // After a callback has thrown, libcurl reports just a failed write, so the message from
  // `Attempt` is kept.
  if (result != CURLE_OK && !error) error = *error_ ? error_ : curl_easy_strerror(result);
  Transfer::Complete(transfer_);
}

}  // namespace skiff
