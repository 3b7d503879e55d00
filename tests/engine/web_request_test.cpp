/*
 * Sends requests to small local servers and checks what comes back: bodies, headers, redirects,
 * errors, progress and certificates. Get starts a request and steps frames until it is done; tests
 * about the time in between start the request themselves. Replaced resolvers and a port that
 * refuses connections stand for the network's faults. Where a request must not go out, the
 * server's count of requests proves it.
 */
#include "engine/web/web_request.h"

#include <thread>

#include "servers/blocking_resolver.h"
#include "servers/fixed_resolver.h"
#include "servers/http_server.h"
#include "support/script_test.h"

namespace skiff {
namespace {

using testing::HasSubstr;
using testing::Optional;

class WebRequestTest : public ScriptTest {
 protected:
  std::shared_ptr<WebRequest> Finished(std::shared_ptr<WebRequest> request) {
    // A fatal assertion would need a function without a result, so a request that never ends is
    // noted here and returned as it is.
    EXPECT_TRUE(StepUntil([&] { return request->done(); }));
    return request;
  }
  std::shared_ptr<WebRequest> Get(const std::string& url) { return Finished(WebRequest::Get(url)); }

  HttpServer server;
};

TEST_F(WebRequestTest, ScriptsReadTheResponseAtTheEndOfARedirect) {
  server.On("/old", {.status = 302, .body = "moved", .headers = {{"Location", "/new"}}});
  // The length is given because the text ends in a zero byte: 3 bytes of byte order mark, 2
  // letters and the zero make 6. The script sees the mark in the bytes but not in the text.
  server.On("/new", {.body = Bytes("\xEF\xBB\xBFhi\0", 6), .headers = {{"X-Mood", "fine"}}});
  SetGlobal("request", Get(server.Url("/old")));
  // The header names are in lower case here, and those of the redirect itself are gone.
  Run(R"(
    assert(request.isDone and request.progress == 1 and request.status == 200)
    assert(request.error == nil)
    assert(request.text == "hi\0" and #request.bytes == 6)
    assert(request.responseHeaders["x-mood"] == "fine" and not request.responseHeaders.location))");
}

TEST_F(WebRequestTest, PostsFormsAndBytesOverOneConnection) {
  server.On("/in", {});
  Finished(WebRequest::Post(server.Url("/in"), WebForm{{{"a b", "1+1=2&你"}, {"empty", ""}}}));
  // Two megabytes of zeros before the end show that neither a zero byte nor the size cuts the body
  // short.
  Bytes body = Bytes(2 << 20, '\0') + "end";
  // The false Content-Length must not win over the real one, or the server would take one byte.
  Finished(WebRequest::Post(server.Url("/in"), body,
                            {{"Content-Type", "image/png"}, {"Content-Length", "1"}}));

  std::vector<ServedRequest> served = server.requests();
  ASSERT_EQ(served.size(), 2u);
  // A space becomes %20 and a plus %2B; the Chinese character is escaped as its three UTF-8 bytes.
  EXPECT_EQ(served[0].body, "a%20b=1%2B1%3D2%26%E4%BD%A0&empty=");
  EXPECT_EQ(served[0].headers["content-type"], "application/x-www-form-urlencoded");
  // A plain comparison keeps two megabytes out of the failure message.
  EXPECT_TRUE(served[1].body == body);
  EXPECT_EQ(served[1].headers["content-type"], "image/png");
  // The same port on the client's side means that the second request used the first one's
  // connection.
  EXPECT_EQ(served[0].client_port, served[1].client_port);
}

TEST_F(WebRequestTest, TellsAnErrorStatusFromANetworkError) {
  server.On("/cut", {.body = "half of it", .fault = Reply::Fault::Reset});
  RefusingPort refusing;

  auto missing = Get(server.Url("/missing"));
  // A status of 404 is an answer: it has an error text and a body, but is no network error.
  EXPECT_THAT(missing->error(), Optional(HasSubstr("404")));
  EXPECT_FALSE(missing->network_error());
  EXPECT_EQ(missing->text(), "not found");
  for (const std::string& url : {server.Url("/cut"), refusing.Url()}) {
    auto request = Get(url);
    EXPECT_TRUE(request->network_error()) << url;
    // The half that did arrive before the reset is not handed out.
    EXPECT_EQ(request->bytes(), "");
  }
}

TEST_F(WebRequestTest, WhatCannotBeSentFailsAtOnce) {
  FixedResolver::Install();
  for (std::string url : {"", "http://", "http:///path", "https://:80/", "words"}) {
    // No frame is stepped here, so the failure must be there when Get returns.
    EXPECT_TRUE(WebRequest::Get(url)->network_error()) << url;
  }
  // A line break in a value would begin another header, so the request is refused before it is
  // sent.
  EXPECT_TRUE(WebRequest::Post(server.Url(), "", {{"X", "a\r\nHost: b"}})->network_error());
  EXPECT_EQ(server.Count(), 0);
}

// The frames go on while a provided resolver takes its time; a request dropped meanwhile never goes
// out, and one for a name that it does not know, or not within 5 s, fails with its reason.
TEST_F(WebRequestTest, AProvidedResolverIsAwaitedOverTheFrames) {
  server.On("/x", {.body = "hello"});
  auto gate = BlockingResolver::Install();
  std::vector<std::shared_ptr<WebRequest>> requests;
  for (int each = 0; each < 3; ++each)
    requests.push_back(WebRequest::Get(server.Url("/x", "slow.test")));
  auto dropped = WebRequest::Get(server.Url("/dropped", "slow.test"));
  auto aborted = WebRequest::Get(server.Url("/aborted", "slow.test"));
  // Five requests for one name lead to a single question to the resolver.
  ASSERT_TRUE(StepUntil([&] { return gate->Count(gate->asked) == 1; }));
  Step(10);
  EXPECT_FALSE(requests[0]->done());
  // Letting go of the last pointer gives a request up as Abort does, but leaves nobody to read an
  // error.
  dropped.reset();
  aborted->Abort();

  gate->LetOneThrough();
  for (const auto& request : requests) EXPECT_EQ(Finished(request)->text(), "hello");
  EXPECT_EQ(aborted->error(), "Request aborted");
  // A few more frames give the dropped and the aborted request the chance to reach the server, if
  // they were still alive.
  Step(3);
  EXPECT_EQ(server.Count(), 3);
  EXPECT_EQ(gate->Count(gate->asked), 1);

  auto late = WebRequest::Get(server.Url("/x", "never.test"));
  Step(10);
  EXPECT_FALSE(late->done());
  // The test's clock moves on by 5 s, so the time limit passes without real waiting.
  clock->Advance(5);
  EXPECT_EQ(Finished(late)->error(), "Could not resolve host never.test: no answer in 5 seconds");
  // The engine gives up its resolver while a lookup still hangs in it. The gate is kept by the
  // test and is opened afterwards, so that the lookup can end.
  Service<Resolver>().reset();
  EXPECT_TRUE(gate->OpenAndWaitForTheLast());

  // This resolver answers at once that it knows no such name, so the reason has no part about
  // time.
  FixedResolver::Install();
  EXPECT_EQ(Finished(WebRequest::Get(server.Url("/x", "a.test")))->error(),
            "Could not resolve host a.test");
  EXPECT_EQ(server.Count(), 3);
}

TEST_F(WebRequestTest, ReadsLocalFilesButIsNotRedirectedToThem) {
  std::string path = data.Write("a b+100%.txt", "local");
  // A bare percent sign and a plus are taken as they stand, while %20 and %25 are decoded.
  for (const std::string& url : {"file://" + path, path, "file://" + data / "a%20b+100%25.txt"}) {
    EXPECT_EQ(Get(url)->bytes(), "local") << url;
  }
  // The target exists and could be read directly, so it is the redirect to a file that must fail.
  server.On("/", {.status = 302, .headers = {{"Location", "file://" + data.Write("secret", "s")}}});
  for (const std::string& url :
       {"file://" + data / "none", "file:///dev/zero" + Bytes(), server.Url()}) {
    EXPECT_TRUE(Get(url)->network_error()) << url;
  }
}

TEST_F(WebRequestTest, ReportsProgressWithoutFramesAndCanBeAborted) {
  server.On("/slow", {.body = Bytes(1000, 'x'), .fault = Reply::Fault::Stall});
  auto kept = WebRequest::Get(server.Url("/slow"));
  auto aborted = WebRequest::Get(server.Url("/slow"));
  // The server stops half way, after 500 of 1000 bytes, and holds both requests there.
  ASSERT_TRUE(StepUntil([&] { return kept->progress() == 0.5f && server.stalls() == 2; }));
  EXPECT_EQ(kept->bytes(), "");

  aborted->Abort();
  EXPECT_TRUE(aborted->done() && aborted->network_error());
  server.EndStalls();
  while (!kept->done()) std::this_thread::yield();
  EXPECT_EQ(kept->bytes().size(), 1000u);
  EXPECT_EQ(aborted->bytes(), "");

  // The engine must be able to quit while a request still hangs.
  auto unfinished = WebRequest::Get(server.Url("/slow"));
  ASSERT_TRUE(StepUntil([&] { return server.stalls() == 3; }));
  Quit();
}

TEST_F(WebRequestTest, RefusesABodyBeyondTheLimit) {
  server.On("/", {.body = "12345"});
  // The limit itself is allowed: 5 bytes pass with 5 and fail with 4.
  EXPECT_FALSE(Finished(WebRequest::Send(server.Url(), {.max_size = 5}))->error());
  EXPECT_THAT(Finished(WebRequest::Send(server.Url(), {.max_size = 4}))->error(),
              Optional(HasSubstr("too long")));
}

TEST_F(WebRequestTest, ChecksTheCertificateAgainstTheUrlsHostWhereverItConnects) {
  Certificate certificate("cdn.test");
  HttpServer secure(&certificate);
  secure.On("/", {.body = "secret"});
  auto get = [&](const std::string& host) {
    // The address decides where to connect, while the host in the URL is still the name that the
    // certificate must bear.
    return Finished(WebRequest::Send(secure.Url("/", host), {.address = "127.0.0.1"}));
  };
  // The name is right, but nothing vouches for the certificate until the settings name it. After
  // that other.test fails by its name alone.
  EXPECT_THAT(get("cdn.test")->error(), Optional(HasSubstr("certificate")));
  Slot<WebSettings>().trusted_certificates = certificate.path();
  EXPECT_THAT(get("other.test")->error(), Optional(HasSubstr("certificate")));
  EXPECT_EQ(get("cdn.test")->bytes(), "secret");
  // The two refused connections must not have carried a request.
  ASSERT_EQ(secure.Count(), 1);
  EXPECT_THAT(secure.requests()[0].headers["host"], testing::StartsWith("cdn.test:"));
}

TEST_F(WebRequestTest, LoopbackGoesRoundTheProxy) {
  RefusingPort proxy;
  // Whatever goes through this proxy fails, so an answer proves a direct connection. That holds
  // for a name which resolves to loopback too.
  setenv("http_proxy", proxy.Url().c_str(), 1);
  FixedResolver::Install({{"game.test", {"::1", "127.0.0.1"}}});
  server.On("/", {.body = "direct"});
  EXPECT_EQ(Get(server.Url("/"))->bytes(), "direct");
  EXPECT_EQ(Get(server.Url("/", "game.test"))->bytes(), "direct");
  // The engine stops first, because changing the environment while another thread reads it is
  // undefined.
  Quit();
  unsetenv("http_proxy");
}

}  // namespace
}  // namespace skiff
