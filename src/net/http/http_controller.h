// The framework's front end for HTTP. It resolves a URL's host itself, falls back on an HTTP DNS
// service, remembers which route worked and hands the request to `SimpleWWW`. A request to a host
// without a route awaits the device's resolver frame by frame, on the request engine's object, so
// that no frame waits for a name. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/slot.h"
#include "engine/scene/routine.h"
#include "net/http/simple_www.h"

namespace skiff {

class ByteArray;
class TimedLookup;

class HttpController {
 public:
  using ConnectionType = SimpleWWW::ConnectionType;
  using OnFinish = std::function<void(std::shared_ptr<ByteArray> body)>;
  using OnProgress = SimpleWWW::OnProgress;
  using OnError = SimpleWWW::OnError;

  static HttpController& Instance() { return Slot<HttpController>(); }

  void Setup();

  // True when it is under way; exactly one of `on_finish` and `on_error` then follows. False before
  // `Setup`, and, after `on_error`, for a URL without a host. Any callback may be null.
  bool DownLoad(const std::string& uri, OnFinish on_finish, OnProgress on_progress = nullptr,
                OnError on_error = nullptr, bool isNeedUncompress = false,
                ConnectionType type = ConnectionType::Short_Connect, WebHeaders headers = {});
  bool UpLoad(const std::string& url, Bytes bytes, std::function<void()> on_finish,
              OnError on_error);

  // These two wait for the device's resolver, up to `kLongestLookup` seconds.
  bool CheckHostWithUrl(const std::string& url);
  // "" when the lookup fails.
  std::string GetHostAddress(const std::string& host);
  // `CheckHostWithUrl` for a routine, which the frames go on around; `resolves` holds its answer
  // once the routine has ended.
  Routine AwaitHostWithUrl(std::string url, std::shared_ptr<bool> resolves);
  // Hands the device resolver's answer for the host to `on_answer` once it is in or
  // `kLongestLookup` seconds have passed, in a later frame: the frames go on meanwhile. Only where
  // there is nothing to wait for (an address, or no room for another lookup) it answers at once.
  // Whoever asks for a host while its lookup is under way shares it, and the answers go out in the
  // order of asking. False, and no answer, before `Setup`.
  using OnLookup = std::function<void(const TimedLookup& lookup)>;
  bool AwaitHost(const std::string& host, OnLookup on_answer);
  // Answers "" when the service fails or is not configured.
  void GetHttpDns(const std::string& host, std::function<void(const std::string&)> on_address);
  // The next download from that URL's host starts over at the device's resolver.
  void RemoveHostMap(const std::string& url);

  // The text under which a URL or an address goes into the log.
  static std::string RSAEncrypt(const std::string& content);

 private:
  struct Call;
  struct Lookup;

  Routine Answer(std::string host, std::shared_ptr<Lookup> lookup);
  void Route(Call call, const std::string& host);
  void RequestWithUrl(const Call& call);
  void RequestWithIpAndHost(const Call& call, const std::string& address);
  void RequestThroughHttpDns(Call call, const std::string& host);
  void Dispatch(const Call& call, const std::string& address);

  Ref<SimpleWWW> requests_;
  // From host to address; "" where the device's resolver knows the host.
  std::map<std::string, std::string> routes_;
  // The hosts being looked up, with whoever waits for each.
  std::map<std::string, std::shared_ptr<Lookup>> lookups_;
};

}  // namespace skiff
