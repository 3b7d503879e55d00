// One transfer while libcurl works on it. Only the client's thread touches it.
#pragma once

#include <curl/curl.h>

#include "engine/web/transfer.h"

namespace skiff {

// Owns the easy handle and its lists: the constructor puts the handle on the multi handle, the
// destructor takes it off and frees them, and `Complete` ends the transfer in between.
class CurlExchange {
 public:
  CurlExchange(CURLM* multi, std::shared_ptr<Transfer> transfer);
  // Libcurl holds pointers to this object and to `error_`, so it must stay where it was made.
  CurlExchange(const CurlExchange&) = delete;
  CurlExchange& operator=(const CurlExchange&) = delete;
  ~CurlExchange();

  CURL* handle() const { return handle_; }
  bool aborted() const { return transfer_->aborted; }

  void Complete(CURLcode result);

 private:
  template <void (CurlExchange::*Receive)(BytesView)>
  static size_t Deliver(char* data, size_t, size_t size, void* exchange);

  void SetHeaders();
  void ReceiveHeader(BytesView line);
  void ReceiveBody(BytesView bytes);

  CURLM* multi_;
  std::shared_ptr<Transfer> transfer_;
  CURL* handle_ = curl_easy_init();
  curl_slist* headers_ = nullptr;
  curl_slist* route_ = nullptr;
  size_t header_bytes_ = 0;
  char error_[CURL_ERROR_SIZE] = "";
};

}  // namespace skiff
