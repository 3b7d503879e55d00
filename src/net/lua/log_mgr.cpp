/*
 * Describes LogMgr's static functions to the reflection layer while static objects are
 * initialised; afterwards only the two lambdas still run.
 */
#include "net/reports/log_mgr.h"

#include "engine/reflect/describe.h"

namespace skiff {
namespace {

using Text = std::optional<std::string>;

// The lambdas turn a missing argument into "", so that SendIdfa and SendAdData are given a text
// either way.
const auto kLogMgr =
    DescribeStatics("LogMgr", "Reports events to the client log under the HTTP root.")
        .Static("SendLog(id)", &LogMgr::SendLog)
        .Doc("Event 1000 also describes the device.")
        .Static("SendIdfa(idfa)", [](const Text& idfa) { LogMgr::SendIdfa(idfa.value_or("")); })
        .Doc("The first call reports event 1000 again, with this advertising id.")
        .Static("SendAdData(adData)",
                [](const Text& data) { LogMgr::SendAdData(data.value_or("")); })
        .Doc("Reports ad-attribution data as event 999, unless there is none.");

}  // namespace
}  // namespace skiff
