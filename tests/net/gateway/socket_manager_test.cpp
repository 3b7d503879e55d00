/*
 * Drives the socket manager from Lua against a raw peer that plays the gateway over a real
 * connection. A test connects, has the peer answer the handshake, writes packets and compares what
 * the Lua callbacks noted, which Heard returns as one text. Events reach the scripts while frames
 * are stepped, not when the bytes arrive, so tests use WriteAndWait to have something pending
 * before they close, pause or step. Timeouts run on the test's clock and pass only when it is
 * advanced.
 */
#include "engine/scene/scene_object.h"
#include "net/gateway/gateway_fixture.h"
#include "servers/http_server.h"

namespace skiff {
namespace {

using namespace wire;
using testing::HasSubstr;
using SocketManagerTest = GatewayTest;

// Python's zlib.compress(b"hello").
const Bytes kPackedHello = Hex("789ccb48cdc9c90700062c0215");

TEST_F(SocketManagerTest, SpeaksTheHandshakeByteForByte) {
  const Bytes properties = Hex("00000001 0004 'name' 0007 'aclient'");
  Run("gateway.OnStateEvent:Add(function(stage) note('stage', stage) end)"
      "gateway.OnHAConnected:Add(function() note('found') end)");
  Connect(peer.port());

  Bytes open = Open();
  // The ids are still zero because no packet from the gateway has told them yet. The size 0x43 is
  // 67: these 51 bytes and the 16 hex digits checked next, whose length 0x10 ends the fixed part.
  EXPECT_EQ(open.substr(0, 51), Hex("00000043 00000000 00000000 0001 00 00") + properties +
                                    Hex("00000001 00000001 00000000 00000010"));
  EXPECT_THAT(open.substr(51), testing::MatchesRegex("[0-9A-F]{16}"));

  // From here on the header holds the ids learnt from the gateway's packets, in the opposite order
  // to theirs: client 0x22 first, then gate 0x11.
  EXPECT_EQ(Read(43), Hex("0000002B 00000022 00000011 0010 00 00"
                          "0011 'tarn.vek.internal' 00010000 00010000"));
  Write(VersionReply());
  EXPECT_EQ(Read(74),
            Hex("0000004A 00000022 00000011 0020 00 00") + properties +
                Hex("00000022 0007 'aclient' 00000001 0009 '127.0.0.1' 0009 '127.0.0.1'"));
  EXPECT_FALSE(Eval<bool>("gateway:IsConnectedToHA()"));
  Write(JoinReply(1));
  EXPECT_EQ(Read(57), Hex("00000039 00000022 00000011 0033 00 00") + properties +
                          Hex("0014 'com/quillmoss/hub7k2'"));
  // Joining is not enough to be on link; that takes the service list written next.
  EXPECT_TRUE(Eval<bool>("gateway:IsJoinedToHA() and not SocketManager.IsOnLink"));
  Write(ServiceList({3, 7}));
  EXPECT_EQ(Heard(3), "stage:1 found 1");
  EXPECT_TRUE(Eval<bool>("SocketManager.IsOnLink"));

  Run("gateway:Send('a\\0c')");
  // The header names service 7 from the list instead of the gate. The length 3 shows that the zero
  // byte in the Lua string does not end the payload.
  EXPECT_EQ(Read(31),
            Hex("0000001F 00000022 00000007 0050 00 00 00000007 00000000 00000003 610063"));
  // Three seconds of the test's clock bring a keepalive, 16 bytes of header and 12 zero bytes.
  clock->Advance(3);
  EXPECT_EQ(Read(28), Hex("0000001C 00000022 00000011 0024 00 00 00000000 0000000000000000"));

  // A reconnect opens in clear text again, with the ids that it has learnt.
  Connect(peer.port());
  EXPECT_EQ(Open().substr(0, 16), Hex("00000043 00000022 00000011 0001 00 00"));
}

TEST_F(SocketManagerTest, DeliversMessagesAndLosesOnlyOneThatCannotBeInflated) {
  GoOnline();
  // "junk" is flagged as compressed but is no zlib stream. It is logged and dropped, and the stage
  // behind it still arrives, heard as 3.
  Write(Message("plain") + GroupMessage(kPackedHello, 1) + Message("junk", 1) + Stage(2));
  EXPECT_EQ(Heard(3), "255:plain 255:hello 3");
  EXPECT_TRUE(TakeError("FormatError"));
}

TEST_F(SocketManagerTest, RefusesToSendUntilThisConnectionHasItsService) {
  EXPECT_THAT(ErrorOf("gateway:Send('x')"), HasSubstr("no connection"));
  GoOnline();
  EXPECT_NE(ErrorOf("gateway:Send('x', 'y')"), "(no error)");
  // The service of the earlier connection does not count for the new one, which has not shaken
  // hands yet.
  Connect(peer.port());
  EXPECT_THAT(ErrorOf("gateway:Send('secret')"), HasSubstr("no service"));
}

TEST_F(SocketManagerTest, AMissingServiceEndsTheLinkWithoutACloseEvent) {
  Run("gateway.OnHaError:Add(function(text) note('error', text) end)");
  Connect(peer.port());
  // This list has 3 and 5 but not 7, the service that the other tests are served by.
  ShakeHands(1, {3, 5});
  EXPECT_EQ(Heard(2), "error: 2:4");
  EXPECT_TRUE(StepUntil([&] { return peer.ended(); }));
  // Closing after such an ending adds no event, and the manager still counts as set up.
  Run("gateway:Close() step(2) assert(#heard == 0 and gateway:IsSetup())");
}

TEST_F(SocketManagerTest, CloseSendsWhatWasWrittenAndDiscardsWhatWasNotDelivered) {
  int removals = 0;
  auto subscription = SocketManager::connector_removed().Subscribe([&] { ++removals; });
  GoOnline();
  WriteAndWait(Message("unheard"));
  // The message already waits in the queue when Close runs, and no frame passes in between, so it
  // must never be heard. Both packets were sent before and must still leave.
  Run("gateway:Send('bye') gateway:Send('now') gateway:Close(true) gateway:Close()"
      "assert(#heard == 0) step(1)");
  EXPECT_EQ(Heard(0), "closed:0 6");
  // Two calls of Close make one removal.
  EXPECT_EQ(removals, 1);
  // Two packets of 28 + 3 bytes each, "bye" and then "now".
  EXPECT_TRUE(Read(62).ends_with("now"));
  EXPECT_TRUE(Eval<bool>("not gateway:IsSetup() and not SocketManager.IsOnLink"));
}

TEST_F(SocketManagerTest, ALeaveNoticeClosesTheSocketAndItsCallbackMayConnectAgain) {
  GoOnline();
  // The callback already finds the manager no longer set up, which is what lets it connect again
  // from inside. The stale message from the old link must not reach the new one.
  Run(R"(gateway:SetLevelCall(function(code, reason)
    note(code, reason, tostring(gateway:IsSetup()))
    gateway:Connect(gateway:GetServerIp(), gateway:GetServerPort(), 0, 7)
  end))");
  WriteAndWait(Leave() + Message("stale"));
  EXPECT_EQ(Heard(), "3:kicked:false");
  EXPECT_TRUE(StepUntil([&] { return peer.ended(); }));
  ShakeHands();
  EXPECT_EQ(Heard(), "1");
}

TEST_F(SocketManagerTest, TheCloseOfOneLinkDoesNotEndTheNext) {
  GoOnline();
  Run("gateway:Close()");
  GoOnline();  // in the same frame, so the scripts hear nothing of the old link's close
}

TEST_F(SocketManagerTest, ACallbackMayDestroyTheManager) {
  GoOnline();
  Run("gateway:SetCallback(function(...) note(...) destroy() end)");
  // The manager goes away inside its own callback, with the second message still queued, so
  // nothing of it may be used once the callback returns.
  SetGlobal("destroy",
            std::function<void()>([] { DestroyNow(&SocketManager::Instance()->object()); }));
  WriteAndWait(Message("first") + Message("second"));
  EXPECT_EQ(Heard(), "255:first");
  EXPECT_TRUE(StepUntil([&] { return peer.ended(); }));
}

TEST_F(SocketManagerTest, ResumeDeliversAnEndingAtOnceAndDropsTheRest) {
  GoOnline();
  engine().SetPaused(true);
  WriteAndWait(Message("kept"));
  engine().SetPaused(false);
  // An ordinary message is not delivered by the resume itself but in a later frame.
  EXPECT_EQ(Eval<int>("#heard"), 0);
  EXPECT_EQ(Heard(), "255:kept");

  engine().SetPaused(true);
  WriteAndWait(Message("before") + Leave() + Message("after"));
  engine().SetPaused(false);
  // The leave notice is heard before any frame is stepped. The messages on both sides of it are
  // lost, as the next check shows.
  EXPECT_EQ(Eval<int>("#heard"), 1);
  Step(2);
  EXPECT_EQ(Heard(), "leave:3:kicked");
}

TEST_F(SocketManagerTest, AFrameHandlesTwoEventsAndThenWhatFitsItsBudget) {
  GoOnline();
  double cost = 0;
  SetGlobal("work", std::function<void()>([&] { clock->Advance(cost); }));
  Run("gateway:SetCallback(function() work() count = count + 1 end)");

  // At 10 ms an event only the guaranteed two run. At 0.9 ms the third starts after 1.8 ms and the
  // fourth after 2.7 ms, but a fifth would start after 3.6 ms and has to wait. Free events all run
  // in one frame.
  for (auto [seconds, expected] : {std::pair{0.01, 2}, {0.0009, 4}, {0.0, 10}}) {
    Bytes burst;
    for (int i = 0; i < 10; ++i) burst += Message("x");
    WriteAndWait(burst);
    cost = seconds;
    Run("count = 0 step(1)");
    EXPECT_EQ(Eval<int>("count"), expected);
    // At two events a frame, the remaining eight need exactly these four frames.
    Run("step(4) assert(count == 10)");
  }
}

TEST_F(SocketManagerTest, RemovesAnEventHandler) {
  // The handler removes itself while its event is being raised. The later stage 2 is then heard
  // only by the other callback, as 3.
  Run(R"(
    local function once() note("once") gateway.OnStateEvent:Remove(once) end
    gateway.OnStateEvent:Add(once)
  )");
  Connect(peer.port());
  ShakeHands();
  Write(Stage(2));
  EXPECT_EQ(Heard(3), "once 1 3");
}

TEST_F(SocketManagerTest, DeliversADownloadLikeACompressedMessage) {
  HttpServer server;
  server.On("/record", {.body = kPackedHello});
  SetGlobal("root", server.Url());
  // The error callback is called with itself as the argument, which the comparison in it turns
  // into "true".
  Run("function failed(argument) note(tostring(argument == failed)) end "
      "gateway:SetWWWErrorCall(failed) gateway:ReqVideoRecord(root .. '/record')");
  EXPECT_EQ(Heard(), "255:hello");
  Run("gateway:ReqVideoRecord(root .. '/missing')");
  EXPECT_EQ(Heard(), "true");
}

TEST_F(SocketManagerTest, TheWatchdogClosesALinkWithoutMessages) {
  Connect(peer.port());
  ShakeHands(2);
  ASSERT_EQ(Heard(2), "3 1");
  SocketManager::Instance()->StartWatchdog();
  // A keepalive reply every second does not feed the watchdog. The link lasts through the whole
  // limit and is closed within the three seconds after it.
  for (int second = 0; second < SocketManager::MAX_GAME_HEARTBEATTIME; ++second) {
    WriteAndWait(KeepaliveReply());
    Step(1, 1);
  }
  EXPECT_EQ(Eval<int>("#heard"), 0);
  Step(3, 1);
  EXPECT_EQ(Heard(2), "closed:0 6");
}

TEST_F(SocketManagerTest, KeepsItsFirstInstance) {
  // A second creation only logs an error and leaves the first instance in place.
  Run("SocketManager.CreateInstance() assert(SocketManager.Instance == gateway)");
  EXPECT_TRUE(TakeError("already exist"));
}

}  // namespace
}  // namespace skiff
