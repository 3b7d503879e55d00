/*
 * Sends log events, download-failure reports and client data to the fixture's own HTTP server and
 * checks the requests that arrive. Scripts reach it through HttpRoot, and the C++ helpers through
 * an address that each test sets. A test triggers a request, steps frames until the server has
 * counted one, then takes it and clears the list, so that the next wait starts from zero. What
 * must not be sent is judged from the log instead. Names resolve from a fixed table or through a
 * gate that holds the lookup back.
 */
#include <nlohmann/json.hpp>

#include "core/build_settings.h"
#include "net/http/http_controller.h"
#include "net/reports/cdn_report_helper.h"
#include "net/reports/log_mgr.h"
#include "net/reports/upload_data_manager.h"
#include "platform/android_phone.h"
#include "servers/blocking_resolver.h"
#include "servers/fixed_resolver.h"
#include "servers/http_server.h"
#include "settings/game_setting.h"
#include "support/script_test.h"

namespace skiff {
namespace {

using nlohmann::json;

class ReportsTest : public ScriptTest {
 protected:
  ReportsTest() {
    FixedResolver::Install({{"cdn.test", {"10.0.0.1", "10.0.0.2"}}});
    HttpController::Instance().Setup();
    GameSetting::Current().HttpRoot = server.Url();
    GameSetting::Current().BundleId = "org.skiff.test";
    server.On("/spreadc/clientlog/info.json", {});
  }

  // Returns the oldest request and drops any others with it, so a test takes one request for each
  // thing it triggers. If the wait runs out, EXPECT_TRUE lets the code go on and at(0) throws,
  // which ends the test there.
  ServedRequest NextRequest() {
    EXPECT_TRUE(StepUntil([&] { return server.Count() > 0; }));
    ServedRequest request = server.requests().at(0);
    server.ClearRequests();
    return request;
  }
  // The record travels as JSON text inside the form field "message", so it is decoded twice: once
  // as a form by the server, once as JSON here.
  json RecordOf(std::string_view script) {
    Run(script);
    return json::parse(NextRequest().fields.at("message"));
  }

  HttpServer server;
};

TEST_F(ReportsTest, EventsCarryTheirRecords) {
  // The id holds the characters that separate and encode form fields. Sent unescaped, "&b=c" would
  // become a field of its own and "+" a blank.
  BecomeAndroid({{"GetDeviceId", "a&b=c+d"}, {"GetOAID", "oaid"}});
  // The fraction is cut off, not rounded: 1700000000.9 is sent as "1700000000", and as a string.
  clock->SetUnix(1'700'000'000.9);
  EXPECT_EQ(RecordOf("LogMgr.SendLog(1003)"), json::parse(R"({
    "udid": "a&b=c+d", "bundle_id": "org.skiff.test",
    "eventId": 1003, "eventName": null, "eventTime": "1700000000"})"));

  json launch = RecordOf("LogMgr.SendLog(1000)");
  EXPECT_EQ(launch.size(), 21u);
  // Until SendIdfa has been called the field is there but empty.
  EXPECT_EQ(launch["idfa"], "");
  EXPECT_EQ(launch["oaid"], "oaid");
  EXPECT_EQ(launch["version"], "18");
  EXPECT_EQ(RecordOf("LogMgr.SendIdfa('first')")["idfa"], "first");

  json ad = RecordOf("LogMgr.SendAdData('campaign')");
  EXPECT_EQ(ad["eventId"], 999);
  EXPECT_EQ(ad["adData"], "campaign");
  // Reads with at(), which throws if the key is absent. The [] operator would insert a null for
  // it, and the check would pass without the field.
  EXPECT_EQ(ad.at("platform"), nullptr);
}

TEST_F(ReportsTest, SomeEventsAreNotSent) {
  Run("LogMgr.SendIdfa('first'); LogMgr.SendIdfa('second'); LogMgr.SendAdData(''); "
      "LogMgr.SendAdData()");
  GameSetting::Current().DomainName = "TestBanShu";
  Run("LogMgr.SendLog(-1)");
  // Of the four calls above and SendLog(-1), one gets as far as a URL. The second SendIdfa still
  // replaces the stored value, and the unknown id is still logged under a fallback name.
  EXPECT_EQ(CountLogged("LogUrl = "), 1);
  EXPECT_EQ(LogMgr::state().IDFA, "second");
  EXPECT_TRUE(Logged("LogRecord id=-1 name=未知Log类型"));
}

TEST_F(ReportsTest, AFailureIsPostedOnceAnAddressIsSet) {
  // No address has been set yet, so this failure has nowhere to go and is not sent later either.
  CdnReportHelper::Report("http://cdn.test/a", "only logged");
  CdnReportHelper::Setup(server.Url("/report"));
  // A failure of the report address itself is not reported, even with a query added, since each
  // such report could fail and cause the next.
  CdnReportHelper::Report(server.Url("/report?x=1"), "not again");
  CdnReportHelper::Report("http://cdn.test/a?b=c", "a & b");
  EXPECT_EQ(NextRequest().fields,
            (std::map<std::string, std::string>{{"nodeIp", "10.0.0.1,10.0.0.2"},
                                                {"requestUrl", "http://cdn.test/a?b=c"},
                                                {"msg", "a & b"}}));
  EXPECT_EQ(CountLogged("CdnReportHelper requestUrl="), 1);
}

// The failed host's addresses are awaited over the frames; a name that does not resolve gives none.
TEST_F(ReportsTest, AReportAwaitsTheFailedHostsAddressesWithoutHoldingTheFrames) {
  CdnReportHelper::Setup(server.Url("/report"));
  auto gate = BlockingResolver::Install();
  CdnReportHelper::Report("http://slow.test/a", "held");
  // The lookup must have begun before the ten frames are stepped. Otherwise the silence after them
  // would not show that the report waits for it.
  ASSERT_TRUE(StepUntil([&] { return gate->Count(gate->asked) == 1; }));
  Step(10);
  EXPECT_FALSE(Logged("CdnReportHelper requestUrl="));
  gate->Open();
  EXPECT_EQ(NextRequest().fields.at("nodeIp"), "127.0.0.1");
  Service<Resolver>().reset();
  EXPECT_TRUE(gate->OpenAndWaitForTheLast());

  FixedResolver::Install();
  CdnReportHelper::Report("http://lost.test/a", "unknown");
  EXPECT_EQ(NextRequest().fields.at("nodeIp"), "");
  EXPECT_TRUE(
      Logged("CdnReportHelper GetHostByNameException=std::runtime_error: Could not resolve host "
             "lost.test"));

  // Before the front end is set up, the report goes where any download would.
  Relaunch();
  CdnReportHelper::Setup(server.Url("/report"));
  CdnReportHelper::Report("http://127.0.0.1/a", "early");
  EXPECT_TRUE(Logged("Http Controller is NULL "));
}

TEST_F(ReportsTest, AReportThatCannotFindItsServerBreedsNoOther) {
  // The fixture's server also plays the HTTP DNS host. Its answer cannot be decoded, so lost.test
  // gets no address that way either.
  server.On("/d", {.body = "<html>"});
  BuildSettings::Current().http_dns_host = server.authority();
  CdnReportHelper::Setup("http://lost.test/report");
  CdnReportHelper::Report("http://cdn.test/a", "");
  ASSERT_TRUE(StepUntil([&] { return Logged("httpdns decode error"); }));
  // Posting to lost.test is itself a failed request. Were that failure reported too, this line
  // would be logged more than once.
  EXPECT_EQ(CountLogged("CdnReport url:"), 1);
}

TEST_F(ReportsTest, ClientDataGoesOutOnlyToAConfiguredHost) {
  UploadDataManager::CreateInstance();
  UploadDataManager::Instance()->StartGameUpload("1");
  EXPECT_TRUE(Logged("UploadDataManager.PostTask:StartGame,result:No host is configured"));

  BuildSettings::Current().client_data_host = server.authority();
  // The size goes out in whole units of 1024 bytes, rounded down: 5000 / 1024 is 4.88, hence "4kb"
  // below.
  UploadDataManager::patchSize() = 5000;
  UploadDataManager::Instance()->EndUpdateUpload("1", "2");
  ServedRequest request = NextRequest();
  json record = json::parse(request.body);
  EXPECT_EQ(request.path, "/clientdata/");
  EXPECT_EQ(record.size(), 13u);
  EXPECT_EQ(record["logname"], "UpdateGameEnd");
  EXPECT_EQ(record["update_package"], "4kb");
  // An unset channel is sent as the text "null", not as a JSON null.
  EXPECT_EQ(record["app_channel"], "null");
  EXPECT_EQ(record["plat"], "3");
}

}  // namespace
}  // namespace skiff
