/*
 * Drives the script-side TcpClient against a raw socket peer worked from the same thread. The
 * client's events are handed out when a frame ends, and the callback writes each as "event:text"
 * into `heard`. The codes met here are 1 for connected, 2 for a failed connect, 6 for a receive
 * error, 7 for a close by the peer, 8 for a refused send and 255 for a payload. A test acts, steps
 * frames through Heard, and compares the notes. Others hold name lookups back under a test clock,
 * or count threads and descriptors.
 */
#include <fmt/core.h>

#include <atomic>
#include <thread>

#include "core/log/game_debug.h"
#include "net/raw_peer.h"
#include "net/tcp/network_manager.h"
#include "net/tcp/tcp_parser.h"
#include "servers/blocking_resolver.h"
#include "servers/fixed_resolver.h"
#include "support/script_test.h"

namespace skiff {
namespace {

using testing::HasSubstr;

class TcpClientTest : public ScriptTest {
 protected:
  TcpClientTest() {
    NetworkManager::CreateInstance();
    // Ties the manager to the frames, so that stepping a frame hands out the queued events.
    Events().frame_ended.Listen([] { NetworkManager::Instance()->CallUpdate(); });
    // A key of eight 02 bytes makes scrambling easy to read: 'a' (61) becomes 'c' (63). The first
    // byte of a payload stays as it is, so "aaa" travels as "acc".
    TcpParser::SetXorKey("0202020202020202");
    SetGlobal("port", peer.port());
    Run(R"(
      heard = {}
      function note(...) heard[#heard + 1] = table.concat({...}, ":") end
      client = TcpClient()
      client:SetCallback(note)
    )");
  }

  // Waits for at least `count` notes but returns all that have come, then empties the table. An
  // unexpected extra event therefore shows up in the comparison.
  std::string Heard(int count = 1) {
    EXPECT_TRUE(StepUntil([&] { return Eval<int>("#heard") >= count; }));
    auto notes = Eval<std::string>("table.concat(heard, ' ')");
    Run("heard = {}");
    return notes;
  }

  // Connect returns nil when it has no error to give. The system completes the handshake from the
  // listener's backlog, so accepting afterwards on the same thread does not deadlock.
  void Connect() {
    Run("assert(client:Connect('127.0.0.1', port) == nil)");
    peer.Accept();
    ASSERT_EQ(Heard(), "1");
  }

  Bytes Read(size_t count) {
    EXPECT_TRUE(StepUntil([&] { return peer.available() >= count; }));
    return peer.Take(count);
  }

  RawPeer peer;
};

TEST_F(TcpClientTest, ExchangesFramesUntilThePeerCloses) {
  Connect();
  Run("assert(client.IsConnected and client.serverPort == port) client:Send('aaa')");
  EXPECT_EQ(Read(5), Hex("0003 'acc'"));
  // The empty frame 0000 between the two payloads raises no event, and the one-byte payload needs
  // no unscrambling.
  peer.Write(Hex("0003 'acc' 0000 0001 'z'"));
  peer.Shutdown();
  EXPECT_EQ(Heard(3), "255:aaa 255:z 7");
  Run("assert(not client.IsConnected) client:Send('late')");
  EXPECT_EQ(Heard(), "8:TCP Send Error! UnConnected");
}

TEST_F(TcpClientTest, SendsInOrderAndRefusesWhatNoFrameHolds) {
  // An empty key turns scrambling off, so the frames below can be compared with plain bytes.
  TcpParser::SetXorKey("");
  Connect();
  // The length field has two bytes, so 65535 is the longest payload and 65536 is refused. Each of
  // the 150 full frames is filled with its own number, which makes a frame lost or out of order
  // visible.
  Run("client:Send(('x'):rep(65536)) client:Send('') client:Send()"
      "for i = 1, 150 do client:Send(string.char(i):rep(65535)) end");
  EXPECT_THAT(Heard(), HasSubstr("8:parameter error，unable to generate data"));
  EXPECT_TRUE(TakeError("TCP Send Error ! data = null"));
  for (int i = 1; i <= 150; ++i)
    ASSERT_TRUE(Read(65537) == Hex("FFFF") + Bytes(65535, char(i))) << i;
}

TEST_F(TcpClientTest, StopsQueueingForAPeerThatDoesNotRead) {
  Connect();
  // 800 payloads of 65530 bytes are about 52 MB. The 150 frames of the test before, about 10 MB,
  // are still accepted while nobody reads.
  Run("local large = ('x'):rep(65530) for i = 1, 800 do client:Send(large) end");
  EXPECT_THAT(Heard(), HasSubstr("8:TCP Send Error! The peer is not reading"));
}

TEST_F(TcpClientTest, ReportsFailuresAsEvents) {
  RawPeer refusing(RawPeer::Port::Refusing);
  Run(fmt::format("client:Connect('127.0.0.1', {})", refusing.port()));
  // A refused connect is heard twice: as the failed connect with the system's own text, then as a
  // receive error.
  EXPECT_EQ(Heard(2), "2:Connection refused 6:TCP Receive Error! UnConnected");

  // A number above 65535 is turned down before any connect. The text is both returned and raised
  // as an event, with no receive error after it.
  EXPECT_EQ(Eval<std::string>("client:Connect('127.0.0.1', 70000)"), "70000 is not a port");
  EXPECT_EQ(Heard(), "2:70000 is not a port");

  Connect();
  peer.Reset();
  EXPECT_EQ(Heard(), "6:TCP OnReceive Error! UnConnected");
  GameDebug::CallUpdate();
  EXPECT_TRUE(TakeError("TCP OnReceive Error! UnConnected"));
  AllowErrors("");
}

TEST_F(TcpClientTest, AReconnectKeepsTheCallbackButNotHalfAFrame) {
  Connect();
  // The second frame announces nine bytes and only four arrive. Were they kept, the three bytes
  // sent after the reconnect would be added to them, making seven of nine, and "b" would never be
  // heard.
  peer.Write(Hex("0001 'a' 0009 'half'"));
  ASSERT_EQ(Heard(), "255:a");
  Connect();
  peer.Write(Hex("0001 'b'"));
  EXPECT_EQ(Heard(), "255:b");
}

TEST_F(TcpClientTest, EventsWaitForACallbackThatMayFailRetryOrRelease) {
  // With no callback the two failed sends stay queued. Update then delivers both although the
  // first call raises an error, and the sends made inside the callback wait for a later update,
  // hence exactly two notes. The last callback releases the client on the first of those two, so
  // the other is dropped: three notes in all.
  Run(R"(
    client:SetCallback(nil)
    client:Send("a") client:Send("b")
    step(1)
    client:SetCallback(function(event) note(event) client:Send("again") error("oops") end)
    client:Update()
    assert(#heard == 2)
    client:SetCallback(function(event) note(event) client:Release() client = nil collectgarbage() end)
    step(3)
  )");
  EXPECT_EQ(Heard(), "8 8 8");
  EXPECT_TRUE(TakeError("oops"));
}

TEST_F(TcpClientTest, CloseAndReleaseDropAConnectUnderWay) {
  // A full backlog leaves a connect neither accepted nor refused, so both clients are still
  // connecting when they are closed or released.
  RawPeer silent(RawPeer::Port::Silent);
  // ThreadSanitizer starts a thread of its own with the first that the program starts, for good.
  std::thread([] {}).join();
  const auto before = ResourcesInUse();
  Run(fmt::format(R"(
    client:Connect('127.0.0.1', {0}) client:Close()
    other = TcpClient() other:SetCallback(note) other:Connect('127.0.0.1', {0}) other:Release()
  )",
                  silent.port()));
  // Pairs compare by their first member, the threads, and look at the descriptors only when those
  // are equal. That is why the descriptors are checked again on their own.
  EXPECT_TRUE(StepUntil([&] { return ResourcesInUse() <= before; }));
  EXPECT_EQ(ResourcesInUse().second, before.second);
  EXPECT_EQ(Eval<int>("#heard"), 0);
}

TEST_F(TcpClientTest, ReleasedClientsLeaveNoThreadOrDescriptor) {
  Connect();
  // The baseline includes one connected client and the peer's end of it. Accept closes the
  // previous connection, so each cycle should come back to the same numbers.
  const auto with_one = ResourcesInUse();
  for (int cycle = 0; cycle < 50; ++cycle) {
    Run("client:Release() client = TcpClient() client:SetCallback(note)");
    Connect();
  }
  EXPECT_TRUE(StepUntil([&] { return ResourcesInUse() <= with_one; }));
  EXPECT_EQ(ResourcesInUse().second, with_one.second);
}

// The lookup takes its time on a thread of its own, and Connect waits for it as long as the gateway
// waits for a connect.
TEST_F(TcpClientTest, ANameThatIsUnknownOrTakesTooLongToLookUpFailsTheConnectAtOnce) {
  // With an empty table no name resolves.
  FixedResolver::Install();
  EXPECT_EQ(Eval<std::string>("client:Connect('lost.test', port)"),
            "Could not resolve host lost.test");
  EXPECT_EQ(Heard(), "2:Could not resolve host lost.test");

  auto gate = BlockingResolver::Install();
  // Moves the test clock when a lookup is asked for, so the time limit is reached without real
  // waiting.
  auto lookups_take = [&](double seconds) {
    gate->on_ask = [this, seconds] { clock->Advance(seconds); };
  };

  lookups_take(4.9);
  gate->LetOneThrough();
  Run("assert(client:Connect('slow.test', port) == nil)");
  peer.Accept();
  EXPECT_EQ(Heard(), "1");

  // The bound is exclusive: 4.9 seconds was still in time, 5 is already too long.
  lookups_take(5);
  const std::string failure = "Could not resolve host never.test: no answer in 5 seconds";
  EXPECT_EQ(Eval<std::string>("client:Connect('never.test', port)"), failure);
  EXPECT_EQ(Heard(), "2:" + failure);
  EXPECT_FALSE(Eval<bool>("client.IsConnected"));
  // Just slow.test has been answered. The lookup of never.test is still held, although its connect
  // has already failed.
  EXPECT_EQ(gate->Count(gate->answered), 1);

  Service<Resolver>().reset();
  EXPECT_TRUE(gate->OpenAndWaitForTheLast());
  // The late answer to never.test has come by now and must not raise an event for a connect that
  // was given up.
  Step(3);
  EXPECT_EQ(Eval<int>("#heard"), 0);
}

// However many connects a script makes in a frame, the frame waits for names 5 s at most in all.
TEST_F(TcpClientTest, TheConnectsOfOneFrameShareTheBoundOnTheirLookups) {
  auto gate = BlockingResolver::Install();
  std::atomic<int> asked = 0;
  // The first lookup uses 4 of the 5 seconds, so the second fails after 1 second of its own: 4 + 1
  // reaches the bound. The counter is atomic because lookups run on another thread.
  gate->on_ask = [this, &asked] { clock->Advance(++asked == 1 ? 4 : 1); };
  gate->LetOneThrough();
  Run(R"(
    first = client:Connect('slow.test', port)
    second = client:Connect('never.test', port)
  )");
  EXPECT_TRUE(Eval<bool>("first == nil"));
  EXPECT_EQ(Eval<std::string>("second"),
            "Could not resolve host never.test: no answer in 5 seconds");
  EXPECT_EQ(Heard(), "2:Could not resolve host never.test: no answer in 5 seconds");

  // The next frame has the whole bound again.
  gate->on_ask = [this] { clock->Advance(4.9); };
  gate->Open();
  Run("assert(client:Connect('late.test', port) == nil)");
  peer.Accept();
  EXPECT_EQ(Heard(), "1");

  Service<Resolver>().reset();
  EXPECT_TRUE(gate->OpenAndWaitForTheLast());
}

using TcpClientAlone = ScriptTest;

TEST_F(TcpClientAlone, NeedsTheManager) {
  EXPECT_THAT(ErrorOf("TcpClient()"), HasSubstr("NetworkManager"));
}

}  // namespace
}  // namespace skiff
