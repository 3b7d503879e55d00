/*
 * Feeds gateway sessions with bytes built by the wire helpers and compares the events they queue
 * with a short text. EventsOf makes a fresh session and queue for each call, passes the reads in
 * order and then drains the queue into one line. Some packets also leave traces in the shared
 * configuration or the log, so a few tests look there once EventsOf has returned. A session begins
 * in clear text, and RC4 sets in with the packet after an open reply of method 1.
 */
#include "net/gateway/gateway_session.h"

#include <fmt/core.h>

#include <tuple>

#include "net/gateway/ha_configuration.h"
#include "net/gateway/ha_log.h"
#include "net/gateway/wire.h"
#include "support/engine_test.h"

namespace skiff {
namespace {

using namespace wire;

class GatewayStream : public EngineTest {
 protected:
  // The events that a new session makes of these reads, in short.
  static std::string EventsOf(const std::vector<Bytes>& reads, std::string session_key = "prefix") {
    HaNet::EventQueue events;
    GatewaySession session(events, std::move(session_key));
    for (const Bytes& read : reads) session.Receive(read);

    constexpr const char* kNames[] = {"leave", "message", "close", "joined", "services",
                                      "stage", "timeout", "open",  "version"};
    std::string text;
    while (auto event = events.Dequeue()) {
      // The type indexes kNames directly, so the names must stand in the order of the type's
      // values. A state of 0 prints as nothing, so it looks the same as no state.
      text += fmt::format("{}{}({}", text.empty() ? "" : " ", kNames[event->type],
                          event->state ? std::to_string(event->state) : "");
      // Only the first eight payload bytes are shown, which keeps a message of a megabyte readable
      // as `message(xxxxxxxx)`.
      text += event->msg + event->byteArray.substr(0, 8) + (event->compress ? "+zlib" : "");
      for (const ServiceInfo& service : event->services) text += service.id + service.doc;
      text += ")";
    }
    return text;
  }
};

TEST_F(GatewayStream, GivesTheSameEventsWhereverTheStreamIsCut) {
  // One Rc4 object enciphers everything behind the open reply as a single key stream, under the
  // session's prefix joined with the key from the reply.
  const Bytes stream =
      OpenReply("key") +
      Rc4("prefixkey")(VersionReply() + JoinReply(1) + ServiceList({3, 7}) + ServiceList({}) +
                       KeepaliveReply() + Packet(999, "unknown") + Message("one", 1) +
                       GroupMessage("two", 2) + GroupMessage("", 1) + Stage(2) + Leave());
  // The keepalive reply and the unknown type 999 leave no event, while the one join reply leaves
  // two, stage and joined.
  const std::string expected =
      "open() version() stage(1) joined() services(3d7d) services() message(one+zlib) "
      "message(two) message(+zlib) stage(2) leave(3kicked)";

  std::vector<Bytes> single_bytes;
  // A cut at 0 also covers an empty first read.
  for (size_t cut = 0; cut < stream.size(); ++cut) {
    ASSERT_EQ(EventsOf({stream.substr(0, cut), stream.substr(cut)}), expected) << "cut at " << cut;
    single_bytes.push_back(stream.substr(cut, 1));
  }
  EXPECT_EQ(EventsOf(single_bytes), expected);

  // The ids come from the packet headers, the address from the join reply, whose default text has
  // spaces around the host that must be trimmed.
  const HaConfiguration& configuration = HaApplicationContext::getConfiguration();
  EXPECT_EQ(configuration.gateid, 0x11u);
  EXPECT_EQ(configuration.clientid, 0x22u);
  EXPECT_EQ(configuration.getLocalIp(), "10.0.0.9");
  EXPECT_EQ(configuration.getLocalPort(), 5000);
}

TEST_F(GatewayStream, TakesTheJoinAddressApartAtItsFirstColon) {
  const std::tuple<std::string, std::string, int> cases[] = {
      {"1.2.3.4:5000", "1.2.3.4", 5000},
      {" gate.test\t: 443 ", "gate.test", 443},
      {":+7", "", 7},
  };
  const HaConfiguration& configuration = HaApplicationContext::getConfiguration();
  for (const auto& [address, host, port] : cases) {
    EXPECT_EQ(EventsOf({JoinReply(1, address)}), "stage(1) joined()") << address;
    EXPECT_EQ(configuration.getLocalIp(), host);
    EXPECT_EQ(configuration.getLocalPort(), port);
  }
}

TEST_F(GatewayStream, MakesTheKeyOfTheGatewaysBytesAsText) {
  // With method 0 the stream stays in clear text, although the reply carries a key.
  EXPECT_EQ(EventsOf({OpenReply("ignored", 0) + Message("clear")}), "open() message(clear)");
  EXPECT_EQ(EventsOf({OpenReply("key") + Rc4("key")(Message("lan"))}, ""), "open() message(lan)");

  // As Python's bytes.decode(errors="replace") has it.
  const Bytes key = Hex("'a' FF C3A9 E282 'b' 8080 EDA080 C0AF F09F");
  // FF and the cut-off E282 become one mark each. After the `b` come eight: two for 8080, three
  // for EDA080, two for C0AF and one for the unfinished F09F.
  const Bytes as_text = "a�é�b��������";
  EXPECT_EQ(EventsOf({OpenReply(key) + Rc4("prefix" + as_text)(Message("hi"))}),
            "open() message(hi)");
}

TEST_F(GatewayStream, TracesEachStepOnlyAtTheHighestLogLevel) {
  // The packet has 16 + 5 = 21 bytes and arrives as 3, 7 and 11: first too few for the size field,
  // then 10 of 21, then whole.
  const Bytes reply = Packet(37, "12345");
  const std::vector<Bytes> reads = {reply.substr(0, 3), reply.substr(3, 7), reply.substr(10),
                                    Packet(999, "unknown")};
  for (int level : {1, 2}) {
    HaLog::ShowLogLevel() = level;
    EventsOf(reads);
    for (const char* line : {"len=3 < 4 wait next receive", "size=21 > len=10 wait data",
                             "Receive Length:21", "ReadByteBuff 21 byte", "type=KEEPALIVE_ACK",
                             "[Receive KEEPALIVE_ACK]", "not support instruction 999"}) {
      // Level 1 must log none of these lines and level 2 exactly one of each.
      EXPECT_EQ(CountLogged(line), level - 1) << line;
    }
  }
}

TEST_F(GatewayStream, ClosesOnASizeOutOfBounds) {
  EXPECT_EQ(EventsOf({Packet(37, "12345")}), "");
  // A message has 28 bytes around its payload, so this packet is 1,048,575 bytes long, the largest
  // size that is accepted.
  EXPECT_EQ(EventsOf({Message(Bytes(1'048'575 - 28, 'x'))}), "message(xxxxxxxx)");

  // 21 bytes passed above, but a declared 20 closes with state 1, and the packet behind it is not
  // read. A size with its top bit set counts as too small as well, not as too large, which would
  // be state 2.
  EXPECT_EQ(EventsOf({Message("lost") + U32(20), Message("late")}), "close(1)");
  EXPECT_EQ(EventsOf({U32(0x80000020)}), "close(1)");
  EXPECT_EQ(EventsOf({U32(1'048'576)}), "close(2)");
}

TEST_F(GatewayStream, ClosesOnADamagedPacket) {
  const std::pair<Bytes, const char*> cases[] = {
      {Packet(80, "short"), "Close_status_OtherException"},
      {Packet(80, Hex("00000000 00000000 7FFFFFFF")), "declares 2147483647"},
      {Packet(52, Hex("00000000 00000000 FFFFFFFF")), "declares 4294967295"},
      {Packet(35, Hex("00000001 0002 C328")), "not UTF-8"},
      {JoinReply(1, "10.0.0.9"), "not an address with a port"},
      {JoinReply(1, "10.0.0.9:http"), "not an address with a port"},
      {JoinReply(1, "1.2.3.4:5000:9"), "not an address with a port"},
      {OpenReply(""), "key is empty"},
  };
  for (const auto& [packet, error] : cases) {
    // The empty prefix matters to the last case: with a prefix, the joined key would not be empty.
    // The later message must not follow the close.
    EXPECT_EQ(EventsOf({packet + Message("late")}, ""), "close(10)") << error;
    EXPECT_TRUE(TakeError(error));
  }
}

}  // namespace
}  // namespace skiff
