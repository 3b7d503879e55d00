#include "net/reports/cdn_report_helper.h"

#include <fmt/format.h>

#include "core/codecs/byte_array.h"
#include "core/log/game_debug.h"
#include "core/text/string_helper.h"
#include "engine/base/log.h"
#include "engine/web/resolver.h"
#include "net/http/http_controller.h"

namespace skiff::CdnReportHelper {
namespace {

struct State {
  std::string reportUrl;
};

std::vector<std::string> NodesOf(const std::string& url) {
  try {
    return ResolveHost(StringHelper::GetHostFromUrl(url));
  } catch (const std::exception& failure) {
    GameDebug::Log("CdnReportHelper GetHostByNameException=" + FullText(failure));
    return {};
  }
}

}  // namespace

void Setup(std::string url) { Slot<State>().reportUrl = std::move(url); }

void Report(const std::string& url, const std::string& msg) {
  GameDebug::Log(fmt::format("CdnReport url:{} error:{}", url, msg));
  const std::string& address = Slot<State>().reportUrl;
  if (address.empty() || Contains(url, address)) return;

  std::string report = fmt::format("{}?nodeIp={}&requestUrl={}&msg={}", address,
                                   fmt::join(NodesOf(url), ","), EscapeUrl(url), EscapeUrl(msg));
  GameDebug::Log("CdnReportHelper requestUrl=" + report);
  HttpController::Instance().DownLoad(report, [](std::shared_ptr<ByteArray> reply) {
    GameDebug::Log("CdnReportHelper " + reply->ToEncodingString());
  });
}

bool ReportsTo(const std::string& host) {
  return StringHelper::GetHostFromUrl(Slot<State>().reportUrl) == host;
}

}  // namespace skiff::CdnReportHelper
