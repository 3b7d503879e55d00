#include "net/http/http_controller.h"

#include <fmt/core.h>

#include "core/build_settings.h"
#include "core/codecs/byte_array.h"
#include "core/log/game_debug.h"
#include "core/text/string_helper.h"
#include "engine/base/log.h"
#include "engine/host/host.h"
#include "engine/scene/scenes.h"
#include "engine/web/resolver.h"
#include "net/http/url_log_cipher.h"
#include "net/reports/cdn_report_helper.h"
#include "settings/game_setting.h"

namespace skiff {

namespace {

// What the device's resolver gave, as `GetHostAddress` answers it.
std::string FirstAddress(const std::string& host, const TimedLookup& lookup) {
  try {
    std::vector<std::string> addresses = lookup.addresses();
    std::string address = addresses.empty() ? "" : addresses.front();
    GameDebug::Log(fmt::format("GetHostAddress host={} address={}", host, address));
    return address;
  } catch (const std::exception& failure) {
    GameDebug::Log(fmt::format("maybe net invalid：{}", failure.what()));
    return "";
  }
}

}  // namespace

struct HttpController::Lookup {
  explicit Lookup(std::string host) : lookup(std::move(host)) {}

  TimedLookup lookup;
  std::vector<OnLookup> waiting;
};

struct HttpController::Call {
  void Fail(const std::string& message) const {
    if (on_error) on_error(message);
  }

  std::string uri;
  OnFinish on_finish;
  OnProgress on_progress;
  OnError on_error;
  bool inflate;
  ConnectionType type;
  WebHeaders headers;
};

void HttpController::Setup() {
  requests_ = &NewKeptComponent<SimpleWWW>("SimpleWWW");
  routes_.clear();
  lookups_.clear();
}

bool HttpController::DownLoad(const std::string& uri, OnFinish on_finish, OnProgress on_progress,
                              OnError on_error, bool isNeedUncompress, ConnectionType type,
                              WebHeaders headers) {
  if (!requests_) {
    GameDebug::Log("Http Controller is NULL ");
    return false;
  }
  Call call{
      uri,  std::move(on_finish), std::move(on_progress), std::move(on_error), isNeedUncompress,
      type, std::move(headers)};
  std::string host = StringHelper::GetHostFromUrl(uri);
  if (host.empty()) {
    std::string message = "host is null url=" + RSAEncrypt(uri);
    GameDebug::Log(message);
    call.Fail(message);
    return false;
  }

  if (routes_.contains(host)) {
    Route(std::move(call), host);
    return true;
  }
  // Each request takes its way once the lookup has answered, as if it had looked the host up then.
  return AwaitHost(host, [this, call = std::move(call), host](const TimedLookup& lookup) mutable {
    if (!routes_.contains(host) && !FirstAddress(host, lookup).empty()) routes_[host] = "";
    Route(std::move(call), host);
  });
}

void HttpController::Route(Call call, const std::string& host) {
  auto route = routes_.find(host);
  if (route == routes_.end()) {
    RequestThroughHttpDns(std::move(call), host);
  } else if (route->second.empty()) {
    RequestWithUrl(call);
  } else {
    RequestWithIpAndHost(call, route->second);
  }
}

void HttpController::RequestThroughHttpDns(Call call, const std::string& host) {
  GameDebug::Log("local dns decode error，try to use httpdns host=" + host);
  GetHttpDns(host, [this, call = std::move(call), host](const std::string& address) {
    if (address.empty()) {
      std::string message = "httpdns decode error host=" + host;
      GameDebug::Log(message);
      call.Fail(message);
      return;
    }
    routes_[host] = address;
    RequestWithIpAndHost(call, address);
  });
}

void HttpController::RequestWithUrl(const Call& call) {
  GameDebug::Log("url= " + RSAEncrypt(call.uri));
  Dispatch(call, "");
}

void HttpController::RequestWithIpAndHost(const Call& call, const std::string& address) {
  GameDebug::Log("url= " + RSAEncrypt(call.uri) + " ip=" + RSAEncrypt(address));
  Dispatch(call, Contains(address, ".") ? address : "");
}

void HttpController::Dispatch(const Call& call, const std::string& address) {
  Request request(call.uri, call.headers);
  request.address = address;
  auto on_bytes = [on_finish = call.on_finish](Bytes body) {
    if (on_finish) on_finish(ByteArray::Of(std::move(body)));
  };
  auto on_error = [this, call](const std::string& message) {
    RemoveHostMap(call.uri);
    GameDebug::LogError(
        fmt::format("RequestException url={} Exception={}", RSAEncrypt(call.uri), message));
    call.Fail(message);
  };
  requests_->Receive(std::move(request), on_bytes, call.on_progress, on_error, call.inflate,
                     call.type);
}

bool HttpController::UpLoad(const std::string& url, Bytes bytes, std::function<void()> on_finish,
                            OnError on_error) {
  if (!requests_) {
    GameDebug::Log("Http Controller is null ");
    return false;
  }
  requests_->Send(Request(url), std::move(bytes), std::move(on_finish), std::move(on_error));
  return true;
}

bool HttpController::CheckHostWithUrl(const std::string& url) {
  GameDebug::Log("CheckHostWithUrl = " + url);
  return !GetHostAddress(StringHelper::GetHostFromUrl(url)).empty();
}

std::string HttpController::GetHostAddress(const std::string& host) {
  TimedLookup lookup(host);
  lookup.Wait();
  return FirstAddress(host, lookup);
}

Routine HttpController::AwaitHostWithUrl(std::string url, std::shared_ptr<bool> resolves) {
  GameDebug::Log("CheckHostWithUrl = " + url);
  std::string host = StringHelper::GetHostFromUrl(url);
  TimedLookup lookup(host);
  while (!lookup.done()) co_await NextFrame();
  *resolves = !FirstAddress(host, lookup).empty();
}

bool HttpController::AwaitHost(const std::string& host, OnLookup on_answer) {
  if (!requests_) return false;
  if (auto joined = lookups_.find(host); joined != lookups_.end()) {
    joined->second->waiting.push_back(std::move(on_answer));
    return true;
  }
  auto lookup = std::make_shared<Lookup>(host);
  // An address, or a lookup that finds no room, answers at once, as it always did.
  if (lookup->lookup.done()) {
    on_answer(lookup->lookup);
    return true;
  }
  lookup->waiting.push_back(std::move(on_answer));
  lookups_[host] = lookup;
  requests_->StartRoutine(Answer(host, std::move(lookup)));
  return true;
}

Routine HttpController::Answer(std::string host, std::shared_ptr<Lookup> lookup) {
  do co_await NextFrame();
  while (!lookup->lookup.done());
  // Whoever asks from now on, an answer's callback included, asks afresh.
  if (auto entry = lookups_.find(host); entry != lookups_.end() && entry->second == lookup) {
    lookups_.erase(entry);
  }
  for (OnLookup& on_answer : lookup->waiting) Guarded([&] { on_answer(lookup->lookup); });
}

void HttpController::GetHttpDns(const std::string& host,
                                std::function<void(const std::string&)> on_address) {
  std::string service = ServiceUrl("http", BuildSettings::Current().http_dns_host, "/d?dn=");
  if (service.empty() || !requests_) {
    GameDebug::Log("GetHttpDns error");
    on_address("");
    return;
  }
  auto on_answer = [host, on_address](Bytes body) {
    std::string ips = ValidUtf8(body);
    std::string ip = ips.substr(0, ips.find_first_of(";\r\n"));
    GameDebug::Log(fmt::format("GetHttpDns host={} ips={} ip={}", host, ips, ip));
    on_address(ip);
  };
  auto on_error = [host, on_address](const std::string&) {
    GameDebug::Log(fmt::format("GetHttpDns host={} error", host));
    on_address("");
  };
  Request request(service + EscapeUrl(host));
  // Reporting this failure would need this very answer, and so on for ever.
  request.report_failure = !CdnReportHelper::ReportsTo(host);
  requests_->Receive(std::move(request), on_answer, nullptr, on_error);
}

void HttpController::RemoveHostMap(const std::string& url) {
  routes_.erase(StringHelper::GetHostFromUrl(url));
}

std::string HttpController::RSAEncrypt(const std::string& content) {
  bool hidden = Host::Current().platform == RuntimePlatform::Windows && GameSetting::Release();
  return hidden ? UrlLogCipher::GetAes().Encrypt(content) : content;
}

}  // namespace skiff
