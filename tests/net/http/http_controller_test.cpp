/*
 * Runs the HTTP controller against a local server and checks what its callers get: one body or one
 * error for each request, whatever retries, lookups or redirections lie between. Host names are
 * answered by a resolver that the test installs, either fixed or held behind a gate, and the
 * controller falls back on HTTP DNS when that fails. Log lines serve as evidence of steps that
 * callers cannot see, such as a retry, a lookup or a remembered route. Time is the test's clock,
 * so timeouts pass only when a test advances it.
 */
#include "net/http/http_controller.h"

#include <fmt/format.h>

#include "core/build_settings.h"
#include "core/codecs/base64.h"
#include "core/codecs/byte_array.h"
#include "core/codecs/zip_lib_utils.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "servers/blocking_resolver.h"
#include "servers/fixed_resolver.h"
#include "servers/http_server.h"
#include "settings/game_setting.h"
#include "support/engine_test.h"
#include "support/process.h"

namespace skiff {
namespace {

using Fields = std::map<std::string, std::string>;
using testing::HasSubstr;
using testing::StartsWith;

class HttpControllerTest : public EngineTest {
 protected:
  HttpControllerTest() {
    // Only known.test resolves. Other names fail here and so lead to HTTP DNS.
    FixedResolver::Install({{"known.test", {"127.0.0.1"}}});
    http().Setup();
    server.On("/x", {.body = "hello"});
  }

  HttpController& http() { return HttpController::Instance(); }

  // The body, or "error: " and the message. Time passes only before a retry and during a stall.
  std::string Outcome(const std::string& url, bool inflate = false) {
    // Both callbacks append here instead of setting a value, so that a request which ends twice is
    // caught below.
    std::vector<std::string> outcomes;
    http().DownLoad(
        url, [&](std::shared_ptr<ByteArray> body) { outcomes.push_back(body->bytes()); },
        [&](float value) { progress = value; },
        [&](const std::string& message) { outcomes.push_back("error: " + message); }, inflate);
    // The log may hold retries of earlier calls, so counting starts from what is there now.
    int retries = CountLogged("Try again");
    EXPECT_TRUE(StepUntil([&] {
      // The old count is compared with the current one and replaced by it, so each frame that
      // finds a new retry in the log advances the clock by one second, enough to let it go ahead.
      if (std::exchange(retries, CountLogged("Try again")) < CountLogged("Try again")) {
        clock->Advance(1);
      }
      // A `passTime=` line marks a stall that has already timed out. While the server has more
      // stalls than such lines, one is still hanging, and 15.5 seconds take it past the timeout.
      if (server.stalls() > CountLogged("passTime=")) clock->Advance(15.5);
      return !outcomes.empty();
    }));
    // Three more frames give a wrong second outcome the chance to show.
    Step(3, 0);
    EXPECT_EQ(outcomes.size(), 1u);
    return outcomes.empty() ? "" : outcomes[0];
  }

  HttpServer server;
  float progress = 0;
};

TEST_F(HttpControllerTest, AQueryBecomesAFormUnlessItOnlyDefeatsCaches) {
  struct Case {
    std::string query;
    std::string line;
    Fields fields;
  };
  // A lone `ver` stays in the URL of a GET. Any other query moves into the form of a POST, with
  // %20 and + both read as a space. In the last case `bare` and `a=1=2` are skipped and the later
  // `b` wins.
  const Case kCases[] = {
      {"", "GET /x", {}},
      {"?ver=123", "GET /x?ver=123", {{"ver", "123"}}},
      {"?ver=1&x=2", "POST /x", {{"ver", "1"}, {"x", "2"}}},
      {"?a=1%202&b=1+2&c=%26", "POST /x", {{"a", "1 2"}, {"b", "1 2"}, {"c", "&"}}},
      {"?bare&a=1=2&b=old&b=new", "POST /x", {{"b", "new"}}},
  };
  for (const Case& test : kCases) {
    EXPECT_EQ(Outcome(server.Url("/x") + test.query), "hello");
    ServedRequest served = server.requests().back();
    EXPECT_EQ(served.method + " " + served.target, test.line);
    EXPECT_EQ(served.fields, test.fields);
  }
  EXPECT_EQ(progress, 1);
  // One line each for `bare` and `a=1=2`.
  EXPECT_EQ(CountLogged("Can Not Parse Url Param"), 2);
  EXPECT_TRUE(TakeError("Can Not Parse Url Param"));
}

TEST_F(HttpControllerTest, EachFailureEndsInOneErrorAndOneReport) {
  server.On("/busy", {.status = 503});
  server.On("/stall", {.body = "slow", .fault = Reply::Fault::Stall});
  // The status is a success, yet a body with `<html>` is taken for an error page and becomes the
  // message. The match is case-sensitive, so the capitals below pass as a normal body.
  server.On("/page", {.body = "<html>oops"});
  server.On("/capitals", {.body = "<HTML>"});

  EXPECT_EQ(Outcome(server.Url("/stall")), "error: 请求超时");
  EXPECT_THAT(Outcome(server.Url("/busy")), HasSubstr("503"));
  EXPECT_EQ(Outcome(server.Url("/page")), "error: <html>oops");
  EXPECT_EQ(Outcome(server.Url("/capitals")), "<HTML>");
  // This fails before any request is made, for want of a scheme to find the host behind.
  EXPECT_EQ(Outcome("no.scheme/x"), "error: host is null url=no.scheme/x");

  // Timeouts and a 503 are tried three times in all, an error page only once.
  EXPECT_EQ(server.Count("/stall"), 3);
  EXPECT_EQ(server.Count("/busy"), 3);
  EXPECT_EQ(server.Count("/page"), 1);
  // Three attempts at the stalled page make two retries. The reports below count URLs, not
  // attempts: three for seven requests to the server.
  EXPECT_EQ(CountLogged("TimeOut Try again Link url"), 2);
  EXPECT_EQ(CountLogged("CdnReport url:"), 3);
  EXPECT_TRUE(TakeError("RequestException"));
}

TEST_F(HttpControllerTest, ASlowResponseWithoutALengthLivesWhileItsBytesArrive) {
  Request request("http://known.test/x");
  SimpleWWW::AddRequestTimeout(request);
  // Thirty seconds pass in all, but the received count grows at each check, and that starts the
  // wait afresh. The total length is given as 0, as for a response that does not state it.
  for (int64_t received : {100, 200, 300}) {
    clock->Advance(10);
    EXPECT_FALSE(SimpleWWW::CheckRequestTimeout(request, 0, received));
  }
  // Now the count stays at 300 for 16 seconds, which is too long.
  clock->Advance(16);
  EXPECT_TRUE(SimpleWWW::CheckRequestTimeout(request, 0, 300));
}

TEST_F(HttpControllerTest, InflatesOnRequestAndADamagedStreamIsAnError) {
  server.On("/packed", {.body = ZipLibUtils::Compress("roomy")});
  EXPECT_EQ(Outcome(server.Url("/packed"), true), "roomy");
  // "hello" is not a compressed stream, so asking to inflate it gives an error and not the raw
  // body.
  EXPECT_THAT(Outcome(server.Url("/x"), true), StartsWith("error: "));
  EXPECT_TRUE(TakeError("RequestException"));
}

TEST_F(HttpControllerTest, RemembersARouteUntilItFails) {
  Outcome(server.Url("/x", "known.test"));
  Outcome(server.Url("/x", "known.test"));
  // The second download used the remembered route and logged no lookup.
  EXPECT_EQ(CountLogged("GetHostAddress host=known.test"), 1);
  // A failed request drops the route even though the host itself answered, so the next download
  // looks the name up again.
  Outcome(server.Url("/missing", "known.test"));
  EXPECT_TRUE(TakeError("RequestException"));
  Outcome(server.Url("/x", "known.test"));
  EXPECT_EQ(CountLogged("GetHostAddress host=known.test"), 2);
  EXPECT_TRUE(http().CheckHostWithUrl("http://known.test/"));
  EXPECT_FALSE(http().CheckHostWithUrl("http://lost.test/"));
}

TEST_F(HttpControllerTest, ANameThatTakesTooLongToLookUpIsNotKnown) {
  auto gate = BlockingResolver::Install();
  // The clock jumps by the full five seconds as soon as a name is asked for, so the wait runs out
  // without real time passing.
  gate->on_ask = [this] { clock->Advance(5); };
  EXPECT_FALSE(http().CheckHostWithUrl("http://never.test/"));
  EXPECT_TRUE(
      Logged("maybe net invalid：Could not resolve host never.test: no answer in 5 seconds"));
  EXPECT_EQ(Outcome(server.Url("/x", "later.test")), "error: httpdns decode error host=later.test");
  EXPECT_TRUE(Logged("local dns decode error，try to use httpdns host=later.test"));

  // The blocked lookups are still under way although their requests have given up. The resolver is
  // taken out first, then the gate lets both names, never.test and later.test, finish before the
  // test ends.
  Service<Resolver>().reset();
  EXPECT_TRUE(gate->OpenAndWaitForTheLast());
  EXPECT_EQ(gate->Count(gate->answered), 2);
}

// Requests to a host without a route await its lookup over the frames, and those made meanwhile
// share it. Each then takes its way, with its own lines, as if it had looked the host up itself.
class LookupTest : public HttpControllerTest {
 protected:
  LookupTest() {
    // Keeps the log lines in order, since these tests compare sequences and not just counts.
    listening_ = Events().log_received.Subscribe(
        [&](std::string_view line, std::string_view, LogType) { lines.emplace_back(line); });
  }
  // No lookup may still be blocked behind the gate when the test's objects are destroyed.
  ~LookupTest() override {
    Service<Resolver>().reset();
    EXPECT_TRUE(gate->OpenAndWaitForTheLast());
  }

  // `on_error` runs after the message is noted.
  bool Download(const std::string& url, std::function<void()> on_error = nullptr) {
    return http().DownLoad(
        url, [&](std::shared_ptr<ByteArray> body) { outcomes.push_back(body->bytes()); }, nullptr,
        [&, on_error](const std::string& message) {
          outcomes.push_back("error: " + message);
          if (on_error) on_error();
        });
  }

  std::shared_ptr<BlockingResolver::Gate> gate = BlockingResolver::Install();
  std::vector<std::string> lines;
  std::vector<std::string> outcomes;

 private:
  // Declared after `lines` and so destroyed before it, as its handler appends to that vector.
  Subscription listening_;
};

// Requests to a host without a route await its lookup over the frames, and those made meanwhile
// share it. Each then takes its way, with its own lines, as if it had looked the host up itself.
TEST_F(LookupTest, RequestsShareTheirHostsLookupWithoutHoldingTheFrames) {
  EXPECT_TRUE(Download(server.Url("/x")));
  // A numeric address needs no wait: both lines are there as soon as DownLoad returns, before any
  // frame.
  EXPECT_EQ(lines, (std::vector<std::string>{"GetHostAddress host=127.0.0.1 address=127.0.0.1",
                                             "url= " + server.Url("/x")}));
  ASSERT_TRUE(StepUntil([&] { return outcomes.size() == 1; }));

  lines.clear();
  outcomes.clear();
  for (int each = 0; each < 3; ++each) EXPECT_TRUE(Download(server.Url("/x", "slow.test")));
  // Three downloads ask the resolver once, and frames go on while the answer is held back.
  ASSERT_TRUE(StepUntil([&] { return gate->Count(gate->asked) == 1; }));
  Step(10);
  EXPECT_TRUE(outcomes.empty());
  gate->Open();
  ASSERT_TRUE(StepUntil([&] { return outcomes.size() == 3; }));
  EXPECT_THAT(outcomes, testing::Each(std::string("hello")));
  std::string url = "url= " + server.Url("/x", "slow.test");
  // Other log lines are dropped, since only the lookup and the start of each request matter here.
  std::erase_if(lines, [](const std::string& line) {
    return !line.starts_with("GetHostAddress") && !line.starts_with("url= ");
  });
  EXPECT_EQ(lines, (std::vector<std::string>{"GetHostAddress host=slow.test address=127.0.0.1", url,
                                             url, url}));

  // A name that never answers: each request falls back on HTTP DNS in turn, even after one whose
  // callback throws, and the later one waits no longer than the first.
  Service<Resolver>().reset();
  // The lookups at the old gate must be finished before a new gate takes its place.
  EXPECT_TRUE(gate->OpenAndWaitForTheLast());
  gate = BlockingResolver::Install();
  lines.clear();
  outcomes.clear();
  EXPECT_TRUE(
      Download(server.Url("/x", "never.test"), [] { throw std::runtime_error("careless"); }));
  Step(10);
  // The second request joins four seconds after the first. One more second ends both, so the five
  // seconds count from the start of the lookup and not from each request.
  clock->Advance(4);
  Step();
  EXPECT_TRUE(Download(server.Url("/x", "never.test")));
  Step(10);
  EXPECT_TRUE(outcomes.empty());
  clock->Advance(1);
  Step(3);
  EXPECT_THAT(outcomes, testing::ElementsAre("error: httpdns decode error host=never.test",
                                             "error: httpdns decode error host=never.test"));
  const std::vector<std::string> kWay = {
      "maybe net invalid：Could not resolve host never.test: no answer in 5 seconds",
      "local dns decode error，try to use httpdns host=never.test", "GetHttpDns error",
      "httpdns decode error host=never.test"};
  // The second request's lines follow the exception complete, so the throw from the first callback
  // did not cut the round short.
  std::vector<std::string> expected = kWay;
  expected.push_back("std::runtime_error: careless");
  expected.insert(expected.end(), kWay.begin(), kWay.end());
  EXPECT_EQ(lines, expected);
  EXPECT_TRUE(TakeError("careless"));
}

// A request engine set up again leaves the lookups under way to end by themselves, or with its
// object, and a host with a route waits for no lookup.
TEST_F(LookupTest, NoRequestWaitsForALookupThatItNeedNot) {
  // Asked from an old lookup's answer, a request joins the new one.
  auto again = [&] { Download(server.Url("/x", "never.test")); };
  // Three outcomes come of this: the old lookup's request, the one made after Setup, and the one
  // that the first makes from its error callback. The clock advances only once, so the third
  // cannot have started a wait of its own.
  EXPECT_TRUE(Download(server.Url("/x", "never.test"), again));
  Step();
  http().Setup();
  EXPECT_TRUE(Download(server.Url("/x", "never.test")));
  Step();
  clock->Advance(5);
  Step(3);
  EXPECT_EQ(outcomes.size(), 3u);

  outcomes.clear();
  EXPECT_TRUE(Download(server.Url("/x", "gone.test")));
  Step();
  // Destroying the object ends its pending request without any outcome, so only the download made
  // after the new Setup may be heard.
  Destroy(&FindComponents<SimpleWWW>().back()->object());
  http().Setup();
  // HTTP DNS now has a server to ask, so the fallback after the five seconds finds an address
  // instead of an error.
  BuildSettings::Current().http_dns_host = server.authority();
  server.On("/d", {.body = "127.0.0.1"});
  EXPECT_TRUE(Download(server.Url("/x", "gone.test")));
  Step(10);
  clock->Advance(5);
  ASSERT_TRUE(StepUntil([&] { return !outcomes.empty(); }));
  Step(10);
  EXPECT_EQ(outcomes, std::vector<std::string>{"hello"});

  lines.clear();
  EXPECT_TRUE(Download(server.Url("/x", "gone.test")));
  // The route found through HTTP DNS is remembered: the request starts at once, with its address
  // in the line and no lookup before it.
  EXPECT_EQ(lines,
            std::vector<std::string>{"url= " + server.Url("/x", "gone.test") + " ip=127.0.0.1"});
  ASSERT_TRUE(StepUntil([&] { return outcomes.size() == 2; }));
  EXPECT_EQ(outcomes[1], "hello");
}

TEST_F(HttpControllerTest, AnHttpDnsAnswerRedirectsOnlyTheConnection) {
  // The certificate is made out to lost.test, while the connection goes to 127.0.0.1. The download
  // can succeed only if the name from the URL is still the one that is verified.
  Certificate certificate("lost.test");
  Slot<WebSettings>().trusted_certificates = certificate.path();
  HttpServer secure(&certificate);
  secure.On("/lost.test", {.body = "found"});
  std::string url = secure.Url("/lost.test", "lost.test");
  // No HTTP DNS host is set yet, so there is nothing to fall back on.
  EXPECT_EQ(Outcome(url), "error: httpdns decode error host=lost.test");

  BuildSettings::Current().http_dns_host = server.authority();
  server.On("/d", {.body = "127.0.0.1;127.0.0.9"});
  EXPECT_EQ(Outcome(url), "found");
  EXPECT_EQ(Outcome(url), "found");
  // Two downloads made one query, so the answer was kept for the second.
  ASSERT_EQ(server.Count(), 1);
  EXPECT_EQ(server.requests()[0].body, "dn=lost.test");

  // A lying answer leads to a server that cannot prove the name.
  EXPECT_THAT(Outcome(secure.Url("/lost.test", "bank.test")), HasSubstr("certificate"));
  EXPECT_TRUE(TakeError("RequestException"));
}

TEST_F(HttpControllerTest, RequestsBeyondTheSlotsRunAndEverySlotComesBack) {
  // 3 failing uploads, 1 that succeeds and 21 downloads make 25 endings, more than the 20 slots.
  // The callbacks that should not be called are null.
  int ended = 0;
  for (int i = 0; i < 3; ++i)
    http().UpLoad(server.Url("/none"), "a", nullptr, [&](auto&) { ++ended; });
  // The body opens with a zero byte, which must reach the server as part of the two bytes.
  http().UpLoad(
      server.Url("/x?raw"), Bytes("\0\1", 2), [&] { ++ended; }, nullptr);
  for (int i = 0; i < 21; ++i) http().DownLoad(server.Url("/x"), [&](auto) { ++ended; });
  ASSERT_TRUE(StepUntil([&] { return ended == 25; }));
  EXPECT_THAT(server.requests("/x"),
              testing::Contains(testing::Field(&ServedRequest::body, Bytes("\0\1", 2))));
  AllowErrors("Can Not Parse Url Param");

  SimpleWWW& requests = *FindComponents<SimpleWWW>().front();
  Request request("");
  // The slots are handed out from 0 upwards, so getting 0 to 19 and then -1 proves that all 20
  // were free again.
  for (int slot = 0; slot < 20; ++slot) EXPECT_EQ(requests.AddRequstList(request), slot);
  EXPECT_EQ(requests.AddRequstList(request), -1);
}

TEST_F(HttpControllerTest, ALoggedUrlOpensWithThePrivateKeyAlone) {
  std::string key = data.Write("key.pem", OutputOf({"openssl", "genrsa", "1024"}));
  // The 8 characters skipped are `Modulus=`; a 1024-bit modulus follows as 256 hex digits, which
  // become 128 raw bytes below.
  std::string hex = OutputOf({"openssl", "rsa", "-in", key, "-noout", "-modulus"}).substr(8, 256);
  Bytes modulus = OutputOf(
      {"python3", "-c", "import sys; sys.stdout.buffer.write(bytes.fromhex(input()))"}, hex);
  BuildSettings::Current().PublicKey = "<RSAKeyValue><Modulus>" + EncodeBase64(modulus) +
                                       "</Modulus><Exponent>AQAB</Exponent></RSAKeyValue>";
  const std::string kUrl = "http://known.test/secret?a=12345";
  GameSetting::Current().mRelease = true;
  // With mRelease set, the URL still comes back unchanged here; it is enciphered once the platform
  // is Windows.
  EXPECT_EQ(HttpController::RSAEncrypt(kUrl), kUrl);

  Host::Current().platform = RuntimePlatform::Windows;
  std::string logged = HttpController::RSAEncrypt(kUrl);
  ASSERT_THAT(logged, testing::MatchesRegex("###.+\\$\\$\\$.+@@@"));
  size_t mark = logged.find("$$$");
  // The part between the marks is an RSA block that carries the key for the rest, and openssl
  // opens it independently of the tested code.
  Bytes block = OutputOf({"openssl", "pkeyutl", "-decrypt", "-inkey", key},
                         DecodeBase64(logged.substr(3, mark - 3)));
  // 2 bytes in front, 16 for the AES initialization vector and 32 for the AES-256 key.
  ASSERT_EQ(block.size(), 50u);
  EXPECT_EQ(block.substr(0, 2), "\x30\x10");
  auto as_hex = [](BytesView bytes) {
    return fmt::format("{:02x}", fmt::join(std::vector<uint8_t>(bytes.begin(), bytes.end()), ""));
  };
  // The text starts 3 characters after the mark, and the 6 taken off are `$$$` and the closing
  // `@@@`.
  EXPECT_EQ(OutputOf({"openssl", "aes-256-cbc", "-d", "-iv", as_hex(block.substr(2, 16)), "-K",
                      as_hex(block.substr(18))},
                     DecodeBase64(logged.substr(mark + 3, logged.size() - mark - 6))),
            kUrl);
}

}  // namespace
}  // namespace skiff
