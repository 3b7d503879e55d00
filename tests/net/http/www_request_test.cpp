/*
 * Runs scripts that fetch and post through WWWRequest against the fixture's own HTTP server, and
 * checks both what the server received and what the callback was given. Finished requests gather
 * in the script table `done`, which is not cleared within a test, so the counts awaited are
 * running totals. The last test calls the URL shortener from C++ and polls its request instead of
 * taking a callback.
 */
#include "net/http/www_request.h"

#include "core/build_settings.h"
#include "core/log/game_debug.h"
#include "net/http/shorten_url.h"
#include "servers/http_server.h"
#include "support/script_test.h"

namespace skiff {
namespace {

class WWWRequestTest : public ScriptTest {
 protected:
  WWWRequestTest() {
    server.On("/ok", {.body = "fine"});
    SetGlobal("root", server.Url());
    Run(R"(
      WWWRequest.CreateInstance()
      www = WWWRequest.Instance
      done = {}
      function on_done(request) done[#done + 1] = request end
    )");
  }

  // Waits for the count to be reached, then steps two more frames before comparing exactly, so
  // that a request that calls back twice is caught.
  void AwaitCallbacks(int count) {
    ASSERT_TRUE(StepUntil([&] { return Eval<int>("#done") >= count; }));
    Step(2);
    ASSERT_EQ(Eval<int>("#done"), count);
  }

  HttpServer server;
};

TEST_F(WWWRequestTest, CallsBackOnceWithTheSameRequestHoweverItEnds) {
  Run("good = www:Get(root .. '/ok', on_done)");
  AwaitCallbacks(1);
  Run("bad = www:Get(root .. '/missing', on_done)");
  AwaitCallbacks(2);
  // Even a URL that cannot be requested fails through the callback in a later frame. The assert
  // shows that Get has returned first, so `malformed` is set by the time the callback runs.
  Run("malformed = www:Get('nonsense', on_done) assert(#done == 2)");
  AwaitCallbacks(3);
  Run(R"(
    assert(done[1] == good and good.text == "fine" and not good.error)
    assert(done[2] == bad and bad.status == 404 and bad.error)
    assert(done[3] == malformed and malformed.error)
  )");
  // An error status ends the request: the server sees it once, with no retry.
  EXPECT_EQ(server.Count("/missing"), 1);
}

TEST_F(WWWRequestTest, PostsBytesTextAndForms) {
  // The reply to PostHttp is logged at this level, and the last check of the test looks for that
  // line.
  GameDebug::SetLogLevel(GameDebug::LEVEL_LOG);
  // The doubled backslash leaves \0 for Lua to read, so the body is three bytes with a zero in the
  // middle. The expected value needs its length given, as a C string would end after "a".
  Run("www:Post(root .. '/ok', {['X-Token'] = 't'}, 'a\\0b', on_done)");
  AwaitCallbacks(1);
  Run("www:PostHttp(root .. '/ok', 'z', 'a b&', 'k', '2', on_done)");
  AwaitCallbacks(2);
  // Nobody holds this request and it has no callback. It must still reach the server after the
  // collector has run.
  Run("www:PostBytes(root .. '/ok', nil, '你好') collectgarbage()");
  ASSERT_TRUE(StepUntil([&] { return server.Count() == 3; }));

  std::vector<ServedRequest> served = server.requests();
  EXPECT_EQ(served[0].body, Bytes("a\0b", 3));
  EXPECT_EQ(served[0].headers["x-token"], "t");
  EXPECT_EQ(served[1].body, "z=a%20b%26&k=2");
  EXPECT_EQ(served[2].body, "你好");
  EXPECT_TRUE(Logged("222222222 SendPost:fine"));
}

TEST_F(WWWRequestTest, KeepsItsFirstInstance) {
  Run("WWWRequest.CreateInstance() assert(WWWRequest.Instance == www)");
  EXPECT_TRUE(TakeError("WWWRequest.Instance already exist"));
}

TEST_F(WWWRequestTest, ShortensAUrl) {
  using namespace ShortenUrl;
  BuildSettings::Current().short_url_host = server.authority();
  BuildSettings::Current().short_url_app_key = "1234567890";
  // Sets the server's reply, sends a real request and steps until it is done, so each call tests
  // the parsing of one reply.
  auto shorten = [&](Bytes reply) {
    server.On("/short_url/shorten.json", {.body = std::move(reply)});
    auto request = GetTinyUrlWWW("http://long/?a=1&b=2");
    EXPECT_TRUE(StepUntil([&] { return request->done(); }));
    return GetTinyUrlHashtable(request.get());
  };

  Tiny tiny = shorten(R"([{"url_short": "http://s/1", "type": 0}])");
  EXPECT_EQ(GetTinyUrl(tiny), "http://s/1");
  EXPECT_EQ(GetTinyUrlError(tiny), std::nullopt);
  EXPECT_THAT(server.requests()[0].fields,
              testing::ElementsAre(testing::Pair("source", "1234567890"),
                                   testing::Pair("url_long", "http://long/?a=1&b=2")));
  // A reply that is not JSON gives a fixed error text in place of an exception. The spelling is
  // part of what is compared.
  EXPECT_EQ(GetTinyUrlError(shorten("<html>")), "unkonw error!");
}

}  // namespace
}  // namespace skiff
