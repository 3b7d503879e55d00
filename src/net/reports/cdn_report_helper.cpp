/*
 * Reports a failed download by requesting the report address with the failure in the query. Report
 * filters first and waits for the addresses of the failed host, then Send builds the query and
 * passes it to the HttpController. The address from Setup is shared state, and while it is empty,
 * failures are only logged.
 */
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

// A failed lookup gives an empty list, so the report still goes out, with an empty nodeIp.
std::vector<std::string> NodesOf(const TimedLookup& lookup) {
  try {
    return lookup.addresses();
  } catch (const std::exception& failure) {
    GameDebug::Log("CdnReportHelper GetHostByNameException=" + FullText(failure));
    return {};
  }
}

void Send(const std::string& address, const std::string& url, const std::string& msg,
          const std::vector<std::string>& nodes) {
  // The URL and the message are escaped, because an & in them would start a new parameter.
  std::string report = fmt::format("{}?nodeIp={}&requestUrl={}&msg={}", address,
                                   fmt::join(nodes, ","), EscapeUrl(url), EscapeUrl(msg));
  GameDebug::Log("CdnReportHelper requestUrl=" + report);
  HttpController::Instance().DownLoad(report, [](std::shared_ptr<ByteArray> reply) {
    GameDebug::Log("CdnReportHelper " + reply->ToEncodingString());
  });
}

}  // namespace

void Setup(std::string url) { Slot<State>().reportUrl = std::move(url); }

// The failed URL's addresses come from a lookup that the frames go on around.
void Report(const std::string& url, const std::string& msg) {
  GameDebug::Log(fmt::format("CdnReport url:{} error:{}", url, msg));
  const std::string& address = Slot<State>().reportUrl;
  // A failed report has the address in its own URL, so this keeps it from causing yet another
  // report.
  if (address.empty() || Contains(url, address)) return;

  // Captures copies, since the lookup can end after Report has returned.
  auto send = [address, url, msg](const TimedLookup& lookup) {
    Send(address, url, msg, NodesOf(lookup));
  };
  if (!HttpController::Instance().AwaitHost(StringHelper::GetHostFromUrl(url), send)) {
    Send(address, url, msg, {});
  }
}

bool ReportsTo(const std::string& host) {
  return StringHelper::GetHostFromUrl(Slot<State>().reportUrl) == host;
}

}  // namespace skiff::CdnReportHelper
