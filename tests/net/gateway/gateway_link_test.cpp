/*
 * Takes a script's link to the gateway through its life: finding a port, looking up a name,
 * staying alive, carrying load and closing. The test plays the gateway byte by byte through
 * `peer`, and other peers refuse or stay silent. Time-outs follow the test's clock, which moves
 * only when a test advances it, while the link's thread and the lookups run in real time, so the
 * tests wait for a logged line, a note or a count before they go on. What the scripts hear is
 * collected as notes, and attempts are counted from the log.
 */
#include <condition_variable>
#include <deque>
#include <thread>

#include "engine/web/resolver.h"
#include "net/gateway/gateway_fixture.h"
#include "net/gateway/ha_log.h"
#include "servers/blocking_resolver.h"

namespace skiff {
namespace {

using namespace wire;
using namespace std::chrono_literals;

// The gateway's writes, in order, from a thread of their own: a client that does not read holds
// back only that thread.
class BackgroundWriter {
 public:
  // The thread starts here and uses the other members at once, so `thread_` has to stay the last
  // one declared.
  explicit BackgroundWriter(RawPeer& peer) : thread_([this, &peer] { Run(peer); }) {}
  // Once everything has been written, or the client has gone.
  ~BackgroundWriter() {
    // The empty entry goes to the end of the queue, so what was queued before it is written first.
    Write({});
    thread_.join();
  }

  void Write(Bytes bytes) {
    std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(bytes));
    changed_.notify_one();
  }

 private:
  void Run(RawPeer& peer) {
    for (;;) {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [&] { return !waiting_.empty(); });
      Bytes bytes = std::move(waiting_.front());
      waiting_.pop_front();
      // The write may block for as long as the client does not read. Holding the lock meanwhile
      // would block the callers of Write() too.
      lock.unlock();
      if (bytes.empty()) return;
      try {
        peer.Write(bytes);
      } catch (const std::system_error&) {
        // The client has gone. What is still queued stays unsent, and the destructor can join as
        // usual.
        return;
      }
    }
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Bytes> waiting_;  // an empty one ends the thread
  std::thread thread_;
};

class GatewayLinkTest : public GatewayTest {
 protected:
  // The blank after the number keeps port 443 from being counted for port 4430.
  int Attempts(const RawPeer& port) { return CountLogged(fmt::format("port={} ", port.port())); }

  // A close makes two notes: the code from OnHaCloseed and event 6 from the callback. With an
  // empty `error` nothing is looked for in the log.
  void ExpectClose(int code, std::string_view error) {
    EXPECT_EQ(Heard(2), fmt::format("closed:{} 6", code));
    EXPECT_TRUE(error.empty() || TakeError(error)) << error;
  }

  RawPeer refusing{RawPeer::Port::Refusing};
};

TEST_F(GatewayLinkTest, FallsBackPastRefusingAndSilentPorts) {
  RawPeer silent(RawPeer::Port::Silent);
  // The given port comes first and then the list, which names the refusing port again. It must not
  // be tried a second time, so the order is refusing, silent, peer.
  GameSetting::Current().HA_TRY_PORTS =
      fmt::format("{},{},{}", silent.port(), refusing.port(), peer.port());
  Connect(refusing.port());
  ASSERT_TRUE(StepUntil([&] { return Attempts(silent) == 1; }));
  EXPECT_EQ(Attempts(peer), 0);

  // Five seconds end the wait for the silent port.
  clock->Advance(5);
  ShakeHands();
  EXPECT_EQ(Heard(), "1");
  EXPECT_EQ(Attempts(refusing), 1);
}

TEST_F(GatewayLinkTest, ClosesOnceWhenNoPortAnswers) {
  RawPeer other(RawPeer::Port::Refusing);
  GameSetting::Current().HA_TRY_PORTS = std::to_string(other.port());
  Connect(refusing.port());
  ExpectClose(3, "Close_status_ConnectOutTime");
  // One attempt for the given port and one for the listed port, but a single close for both.
  EXPECT_EQ(Attempts(refusing) + Attempts(other), 2);
  EXPECT_EQ(CountLogged("!!!! CloseSocket"), 1);
}

TEST_F(GatewayLinkTest, ClosesWhenTheHostIsUnknown) {
  struct Failing : Resolver {
    std::vector<std::string> Resolve(const std::string&) override {
      throw std::runtime_error("no such host");
    }
  };
  Service<Resolver>() = std::make_unique<Failing>();
  Run("gateway:Connect('gate.invalid', 443, 0, 7)");
  ExpectClose(3, "Close_status_ConnectOutTime");
  EXPECT_TRUE(Logged("mailbi reason：no such host"));
}

TEST_F(GatewayLinkTest, NothingWaitsForALookupUnderWay) {
  struct Case {
    const char* ending;
    std::function<void()> end;
    std::function<void()> then;  // what the scripts hear, once the lookup has ended
  };
  auto nothing_more = [&] {
    // Ten more frames give a late event the chance to show up.
    Step(10);
    EXPECT_EQ(Eval<int>("#heard"), 0);
  };
  for (const Case& ending : {
           Case{"a close", [&] { Run("gateway:Close()"); },
                [&] {
                  EXPECT_EQ(Heard(2), "closed:0 6");
                  nothing_more();
                }},
           Case{"a connect over it", [&] { Connect(peer.port()); },
                [&] {
                  ShakeHands();
                  EXPECT_EQ(Heard(), "1");
                  nothing_more();
                }},
           Case{"quit", [&] { Relaunch(); }, [&] { Step(10); }},
       }) {
    auto gate = BlockingResolver::Install();
    Run(fmt::format("gateway:Connect('slow.test', {}, 0, 7)", peer.port()));
    ASSERT_TRUE(StepUntil([&] { return gate->Count(gate->asked) == 1; }));
    Service<Resolver>().reset();  // the lookup keeps the one that it began with
    Step(30);

    ending.end();
    // The lookup is still held back here, so none of the endings can have waited for its answer.
    EXPECT_EQ(gate->Count(gate->answered), 0) << ending.ending << " waited for the lookup";
    gate->Open();
    // Once the gate is open the lookup ends and lets go of its resolver. An answer that comes this
    // late must not lead to a connection, as the log shows below.
    WaitUntil([&] { return gate->Count(gate->alive) == 0; });
    ending.then();
    EXPECT_FALSE(Logged("Connect ip=slow.test")) << ending.ending;
  }
}

TEST_F(GatewayLinkTest, EachPortHasAWholeAttemptItsLookupIncluded) {
  struct Late : Resolver {
    std::vector<std::string> Resolve(const std::string&) override {
      // This passes in real time and not on the test's clock, so it uses up none of the five
      // seconds of the attempt.
      std::this_thread::sleep_for(100ms);
      return {"127.0.0.1"};
    }
  };
  Service<Resolver>() = std::make_shared<Late>();
  HaLog::ShowLogLevel() = 1;
  RawPeer silent(RawPeer::Port::Silent);
  GameSetting::Current().HA_TRY_PORTS = fmt::format("{},{}", silent.port(), peer.port());
  Run(fmt::format("gateway:Connect('gate.test', {}, 0, 7)", silent.port()));
  ASSERT_TRUE(StepUntil([&] { return Attempts(silent) == 1; }));

  clock->Advance(5);
  // Waiting for a note as well makes a wrong close show up at once, with its text, and not as a
  // wait that runs out.
  ASSERT_TRUE(StepUntil([&] { return Attempts(peer) == 1 || Eval<int>("#heard") > 0; }));
  ASSERT_EQ(Eval<int>("#heard"), 0) << Heard();
  ShakeHands();
  EXPECT_EQ(Heard(), "1");
  EXPECT_EQ(CountLogged("127.0.0.1 IPv4"), 2);
  EXPECT_EQ(CountLogged("connect Time Out"), 1);
  EXPECT_EQ(CountLogged("try next ports"), 1);
}

// The answer comes after the first port's wait, while the second port waits; the third port has
// it at once, where a lookup of its own would take longer than its wait.
TEST_F(GatewayLinkTest, AnAnswerAfterAPortsWaitServesTheNextPortsOfTheJoin) {
  HaLog::ShowLogLevel() = 1;
  RawPeer silent(RawPeer::Port::Silent);
  RawPeer other_silent(RawPeer::Port::Silent);
  RawPeer other_refusing(RawPeer::Port::Refusing);
  // `given` is the port passed to Connect and `then` the two ports in the list. `ends` runs once
  // the lookup has been let through.
  struct Case {
    const char* join;
    RawPeer& given;
    std::vector<RawPeer*> then;
    std::function<void()> ends;
  };
  for (const Case& test : {
           Case{"the gateway on the third port",
                silent,
                {&other_silent, &peer},
                [&] {
                  ASSERT_TRUE(StepUntil([&] { return Attempts(other_silent) == 1; }));
                  clock->Advance(5);
                  ASSERT_TRUE(
                      StepUntil([&] { return Attempts(peer) == 1 || Eval<int>("#heard") > 0; }));
                  ShakeHands();
                  EXPECT_EQ(Heard(), "1");
                  Run("gateway:Close()");
                  EXPECT_EQ(Heard(2), "closed:0 6");
                }},
           Case{"only the given port served",
                peer,
                {&refusing, &other_refusing},
                [&] { ExpectClose(3, "Close_status_ConnectOutTime"); }},
       }) {
    auto gate = BlockingResolver::Install();
    GameSetting::Current().HA_TRY_PORTS =
        fmt::format("{},{}", test.then[0]->port(), test.then[1]->port());
    // The log goes on from one case to the next, so the counts are compared with those from before
    // the connect.
    const int looked_up = CountLogged("127.0.0.1 IPv4");
    const int tried = Attempts(test.given) + Attempts(*test.then[0]) + Attempts(*test.then[1]);
    const int next = CountLogged("try next ports");
    Run(fmt::format("gateway:Connect('gate.test', {}, 0, 7)", test.given.port()));
    ASSERT_TRUE(StepUntil([&] { return gate->Count(gate->asked) == 1; }));
    clock->Advance(5);
    // The second port has to be waiting before the answer is let through, or the answer could
    // still serve the first.
    ASSERT_TRUE(StepUntil([&] { return CountLogged("try next ports") > next; }));
    gate->LetOneThrough();

    test.ends();
    EXPECT_EQ(gate->Count(gate->asked), 1) << test.join;
    // The given port had no address to connect to in its time, so two of the three ports are
    // attempted.
    EXPECT_EQ(Attempts(test.given) + Attempts(*test.then[0]) + Attempts(*test.then[1]), tried + 2)
        << test.join;
    EXPECT_EQ(CountLogged("127.0.0.1 IPv4"), looked_up + 2) << test.join;
    // The service drops this resolver and the lookups end before the next case installs one of its
    // own.
    Service<Resolver>().reset();
    gate->Open();
    WaitUntil([&] { return gate->Count(gate->alive) == 0; });
  }
}

TEST_F(GatewayLinkTest, ALookupThatNeverAnswersEndsItsAttemptsInTime) {
  auto gate = BlockingResolver::Install();
  HaLog::ShowLogLevel() = 1;
  // The list names the given port again, so two ports remain to be tried: peer and refusing.
  GameSetting::Current().HA_TRY_PORTS = fmt::format("{},{}", peer.port(), refusing.port());
  Run(fmt::format("gateway:Connect('never.test', {}, 0, 7)", peer.port()));
  ASSERT_TRUE(StepUntil([&] { return gate->Count(gate->asked) == 1; }));
  // Long enough for the link's thread to have looked at the clock a few times.
  auto settle = [&] {
    std::this_thread::sleep_for(100ms);
    Step(2, 0);
  };

  // Each port has its own five seconds. At 4.75 s none has timed out and at 9.75 s one has; the
  // last quarter of a second ends each wait.
  for (int port = 1; port <= 2; ++port) {
    clock->Advance(4.75);
    settle();
    EXPECT_EQ(CountLogged("connect Time Out"), port - 1);
    clock->Advance(0.25);
    if (port == 1) {
      ASSERT_TRUE(StepUntil([&] { return Logged("try next ports"); }));
      settle();  // for the next attempt to have started its wait
    }
  }
  ExpectClose(3, "Close_status_ConnectOutTime");
  EXPECT_EQ(gate->Count(gate->asked), 1) << "the second port joins the lookup under way";
  EXPECT_FALSE(Logged("Connect ip=never.test"));

  // The answer comes after the close. It must bring neither a note nor a connection.
  Service<Resolver>().reset();
  gate->Open();
  WaitUntil([&] { return gate->Count(gate->alive) == 0; });
  settle();
  EXPECT_EQ(Eval<int>("#heard"), 0);
  EXPECT_FALSE(Logged("Connect ip=never.test"));
}

TEST_F(GatewayLinkTest, LookupsThatNobodyWaitsForStayFew) {
  AllowErrors("Close_status_ConnectOutTime");
  auto gate = BlockingResolver::Install();
  // ThreadSanitizer starts a thread of its own with the first that the program starts, for good.
  std::thread([] {}).join();
  GoOnline();  // the link's own thread, and whatever else is made on first use
  const int threads = ResourcesInUse().first;
  auto connect = [&](const std::string& host) {
    Run(fmt::format("gateway:Connect('{}', {}, 0, 7)", host, peer.port()));
    Step();
  };
  // A thread that has just been joined may still be listed for a moment.
  auto at_most = [&](int most) {
    // Gives up after 200 waits of 10 ms, about two seconds.
    for (int wait = 0; ResourcesInUse().first > most; ++wait) {
      if (wait == 200) return false;
      std::this_thread::sleep_for(10ms);
    }
    return true;
  };

  // Each connect replaces the one before, but they all ask for the same name and share one lookup,
  // hence one thread more at most.
  for (int i = 0; i < 300; ++i) connect("never.test");
  EXPECT_TRUE(at_most(threads + 1));
  EXPECT_EQ(gate->Count(gate->asked), 1);

  // Now each name is new. The lookup of never.test is still under way and counts towards the
  // limit, so the total of lookups asked for is the limit itself.
  for (int i = 0; i < 300; ++i) connect(fmt::format("never{}.test", i));
  EXPECT_TRUE(at_most(threads + int(HostLookup::kMostUnderWay)));
  EXPECT_EQ(gate->Count(gate->asked), int(HostLookup::kMostUnderWay));

  // A name that finds no room fails its attempt at once, and a name under way waits.
  Run("heard = {}");
  connect("another.test");
  EXPECT_EQ(Heard(2), "closed:3 6");
  EXPECT_TRUE(Logged("mailbi reason：8 other name lookups are under way"));
  connect("never.test");
  Step(10);
  EXPECT_EQ(Eval<int>("#heard"), 0);

  // The answer reaches whoever waits, the lookups end, and there is room again.
  gate->Open();
  // The latest connect was for never.test, so it is the one that the answer takes to the peer.
  ShakeHands();
  EXPECT_EQ(Heard(), "1");
  EXPECT_TRUE(StepUntil([&] { return ResourcesInUse().first <= threads; }));
  connect("again.test");
  ShakeHands();
  EXPECT_EQ(Heard(), "1");
}

TEST_F(GatewayLinkTest, AMalformedPortListIsAScriptError) {
  // The empty entry between the commas is refused while the script is still inside Connect, before
  // any port is tried, the given one included.
  GameSetting::Current().HA_TRY_PORTS = "443,,8443";
  EXPECT_THAT(ErrorOf("gateway:Connect('127.0.0.1', 1, 0, 7)"),
              testing::HasSubstr("list of ports"));
  EXPECT_FALSE(Logged("Connect ip="));
}

TEST_F(GatewayLinkTest, TellsTheScriptsWhyItClosed) {
  struct Case {
    int code;
    const char* error;
    std::function<void()> cause;
  };
  for (const Case& end : {
           // The first two cases send a bare number where a packet starts, 20 and then 1 << 20,
           // with nothing after it. Both close without an error in the log.
           Case{1, "", [&] { Write(U32(20)); }},
           Case{2, "", [&] { Write(U32(1 << 20)); }},
           Case{7, "Close_status_ReceiveNull", [&] { peer.Shutdown(); }},
           Case{9, "Close_status_SocketException", [&] { peer.Reset(); }},
           Case{10, "Close_status_OtherException", [&] { Write(Packet(80, "short")); }},
       }) {
    GoOnline();
    end.cause();
    ExpectClose(end.code, end.error);
    // The peer has to see the end of this connection before the next case connects.
    EXPECT_TRUE(StepUntil([&] { return peer.ended(); }));
  }
}

TEST_F(GatewayLinkTest, StopsReadingBehindAFullQueueAndThenLearnsOfAResetBySending) {
  GoOnline();
  const Bytes large = Message(Bytes(1'000'000, 'x'));
  // No frame runs here, so the scripts take nothing and the messages fill the queue's room.
  for (size_t queued = 0; queued < HaNet::EventQueue::kRoom; queued += 1'000'000)
    WriteAndWait(large);
  // The link has stopped reading and does not notice the reset that way. It learns of it when a
  // send fails, which gives code 6, where a link that reads gives 9 in the test above.
  peer.Reset();
  // Event 255 brings a message. Leaving those out keeps the large texts from the notes, so the
  // close is all that is heard.
  Run("gateway:SetCallback(function(event) if event ~= 255 then note(event) end end)");
  WaitUntil([&] {
    Run("gateway:Send('anyone there?')");
    return !Eval<bool>("gateway:IsJoinedToHA()");
  });
  ExpectClose(6, "Close_status_GameConnectClose");
}

TEST_F(GatewayLinkTest, LivesWhileKeepalivesAreAnsweredAndClosesAfterSilence) {
  GoOnline();
  for (int beat = 0; beat < 20; ++beat) {
    clock->Advance(3);
    // A keepalive is 28 bytes long, and its instruction, 0024, follows the first 12 bytes of the
    // head.
    ASSERT_EQ(Read(28).substr(12, 2), Hex("0024"));
    WriteAndWait(KeepaliveReply());
  }
  EXPECT_TRUE(Eval<bool>("gateway:IsJoinedToHA()"));

  int silence = 0;
  // The keepalives now go unanswered. The bound of 60 s ends the loop should the link never close;
  // the silence allowed is between 20 and 42 s.
  for (; !peer.ended() && silence < 60; silence += 3) {
    peer.Take(28);
    clock->Advance(3);
    ASSERT_TRUE(StepUntil([&] { return peer.available() >= 28 || peer.ended(); }));
  }
  ExpectClose(4, "Close_status_KeepaliveOutTime");
  EXPECT_THAT(silence, testing::AllOf(testing::Ge(20), testing::Le(42)));
}

TEST_F(GatewayLinkTest, ABusyScriptKeepsALinkWhoseGatewayAnswers) {
  GoOnline();
  // Notes the length and first byte instead of a million bytes. Message i is filled with the byte
  // i, so the first byte tells the order.
  Run("gateway:SetCallback(function(event, bytes) note(event, bytes and #bytes, bytes and "
      "bytes:byte(1)) end)");
  const int handshake = int(HaTraffic::Current().TotalReceiveCount);
  constexpr int kMessages = 38;
  constexpr size_t kSize = 1'000'000;
  int answers = 0;
  {
    // The link stops reading when its queue is full, so writing from the test's own thread would
    // block. The block's end joins the writer, so all has been written before the final count.
    BackgroundWriter gateway(peer);
    // The cipher runs on from packet to packet, so packets have to be sealed in the order in which
    // they are sent. This thread seals them all, and the queue keeps their order.
    for (int i = 1; i <= kMessages; ++i) gateway.Write(Sealed(Message(Bytes(kSize, char(i)))));
    // No frame runs, so the messages wait for the scripts, and reading stops behind them.
    WaitUntil([&] {
      return HaTraffic::Current().TotalReceiveCount >=
             handshake + int(HaNet::EventQueue::kRoom / kSize);
    });
    // Fifty beats cover 150 s, far more than the silence that closes a link. The replies queue up
    // behind messages that the link has not read yet, as the count after the loop shows.
    for (int second = 3; second <= 150; second += 3, ++answers) {
      clock->Advance(3);
      Bytes keepalive = ReadBusy(28);
      if (keepalive.size() < 28) {
        ADD_FAILURE() << "closed after " << second << " s";
        break;
      }
      EXPECT_EQ(keepalive.substr(12, 2), Hex("0024"));
      gateway.Write(Sealed(KeepaliveReply()));
    }
    EXPECT_LT(HaTraffic::Current().TotalReceiveCount, handshake + kMessages);

    // Frames run again, and the rest is read as the scripts take what waits. Each message may
    // take its time under a sanitizer.
    std::string expected;
    // Waiting for one message at a time gives each its own time limit.
    for (int i = 1; i <= kMessages; ++i) {
      expected += fmt::format(" 255:{}:{}", kSize, i);
      if (!StepUntil([&] { return Eval<int>("#heard") >= i; })) break;
    }
    EXPECT_EQ(" " + Heard(kMessages), expected);
  }
  WaitUntil(
      [&] { return HaTraffic::Current().TotalReceiveCount == handshake + kMessages + answers; });
  EXPECT_TRUE(Eval<bool>("gateway:IsJoinedToHA()"));
  Step(2);
  EXPECT_EQ(Eval<int>("#heard"), 0);
}

TEST_F(GatewayLinkTest, AJoinAtStageTwoHasOnlyTheReadTimeOut) {
  Connect(peer.port());
  ShakeHands(2);
  // A join at stage 2 notes event 3 before the 1 that a join at stage 1 gives alone.
  ASSERT_EQ(Heard(2), "3 1");
  clock->Advance(120);
  ExpectClose(9, "timed out");
  // Nothing reached the peer in those 120 s, so no keepalive was sent.
  EXPECT_EQ(peer.available(), 0u);
}

TEST_F(GatewayLinkTest, ALaterStageOneStartsTheKeepalive) {
  Connect(peer.port());
  ShakeHands(2);
  ASSERT_EQ(Heard(2), "3 1");
  // The link has to have dealt with the stage before the clock moves, for the keepalive to fall
  // due 3 s later.
  WriteAndWait(Stage(1));
  clock->Advance(3);
  EXPECT_EQ(Read(28).substr(12, 2), Hex("0024"));
}

TEST_F(GatewayLinkTest, ABacklogGoesOutWholeAndInOrderBetweenKeepalives) {
  GoOnline();
  Run("for i = 1, 100 do gateway:Send(string.char(i):rep(100000)) end");
  clock->Advance(3);
  int keepalives = 0;
  // A message is a head of 28 bytes and its text, and a keepalive is 28 bytes in all, so reading
  // 28 tells which one comes. The loop goes on past the last message if the keepalive is still to
  // come; the clock moved once, so there may be just one.
  for (int i = 1; i <= 100 || keepalives == 0;) {
    if (Read(28).substr(12, 2) == Hex("0024")) {
      ASSERT_EQ(++keepalives, 1);
    } else {
      ASSERT_TRUE(Read(100'000) == Bytes(100'000, char(i++))) << i;
    }
  }
}

TEST_F(GatewayLinkTest, ManyCyclesLeaveNoThreadOrDescriptor) {
  AllowErrors("Close_status_");
  GoOnline();  // whatever is made on first use
  Run("gateway:Close()");
  Heard(2);
  peer.Close();
  // Measured after one whole cycle, so that what the first use creates does not count as a leak.
  const auto before = ResourcesInUse();

  for (int cycle = 0; cycle < 120; ++cycle) {
    GoOnline();
    // The four endings take turns: the gateway's leave, its reset, its shutdown along with a close
    // by the script, and the script's close alone. The last two also leave a message to send.
    if (cycle % 4 == 0) Write(Leave());
    if (cycle % 4 == 1) peer.Reset();
    if (cycle % 4 == 2) peer.Shutdown();
    if (cycle % 4 >= 2) Run("gateway:Send('x') gateway:Close()");
    Heard();
    peer.Close();
  }
  GameSetting::Current().HA_TRY_PORTS = std::to_string(refusing.port());
  // These connects do not wait for each other, so each one replaces an attempt that may still be
  // under way.
  for (int cycle = 0; cycle < 120; ++cycle) Connect(refusing.port());
  Run("gateway:Close()");

  // The pairs compare by threads first, and with fewer threads the descriptors would not matter.
  // They are therefore compared on their own as well.
  EXPECT_TRUE(StepUntil([&] { return ResourcesInUse() <= before; }));
  EXPECT_EQ(ResourcesInUse().second, before.second);
}

}  // namespace
}  // namespace skiff
