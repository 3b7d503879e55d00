// Where failed requests are reported. It logs them, and posts them once an address is set up. Main
// thread only.
#pragma once

#include <string>

namespace skiff::CdnReportHelper {

void Setup(std::string url);
void Report(const std::string& url, const std::string& msg);

// Whether the reports go to this host.
bool ReportsTo(const std::string& host);

}  // namespace skiff::CdnReportHelper
