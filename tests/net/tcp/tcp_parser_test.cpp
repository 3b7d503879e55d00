/*
 * Checks the wire format and the helpers beneath the TCP client without opening a connection. Pack
 * puts a two-byte length, high byte first, before a payload scrambled by position, and a parser
 * fed with arbitrary pieces gives the payloads back. The key is static state of TcpParser, set
 * from the build settings or by SetXorKey. The remaining tests cover the pool of byte arrays and
 * the handling of addresses and URLs.
 */
#include "net/tcp/tcp_parser.h"

#include "core/build_settings.h"
#include "engine/web/resolver.h"
#include "net/raw_peer.h"
#include "net/tcp/network_helper.h"
#include "net/tcp/tcp_cache_buffer.h"
#include "support/engine_test.h"

namespace skiff {
namespace {

class TcpFrames : public EngineTest {
 protected:
  TcpFrames() {
    BuildSettings::Current().XOR_KEY = 0x8877665544332211;
    BuildSettings::Current().xor_constant = 0xEE;
  }

  static Bytes Frame(BytesView payload) { return Bytes(TcpParser::Pack(payload)->view()); }
};

TEST_F(TcpFrames, ScramblesByPosition) {
  // A payload of zeros shows the key itself. The key is used from its lowest byte: position 0
  // stays plain, position 1 takes 22, position 7 takes 88 and position 8 starts over with 11.
  EXPECT_EQ(Frame(Bytes(7, '\0')), Hex("0007 00 22 33 44 55 66 77"));
  EXPECT_EQ(Frame(Bytes(9, '\0')), Hex("0009 00 22 33 44 55 66 77 88 11"));
  // The length matters too: ten bytes go out unscrambled.
  EXPECT_EQ(Frame(Bytes(10, '\0')), Hex("000A") + Bytes(10, '\0'));
  // At this length position 2 takes the constant EE instead of 33, while positions 5 and 10 stay
  // plain. At 21 bytes other positions are changed.
  EXPECT_EQ(Frame(Bytes(14, '\0')), Hex("000E 00 22 EE 44 55 00 77 88 11 22 00 44 55 66"));
  EXPECT_EQ(Frame(Bytes(21, '\0')).substr(0, 8), Hex("0015 00 EE 00 44 00 66"));

  TcpParser::SetXorKey("");
  EXPECT_EQ(Frame("abc"), Hex("0003 'abc'"));
  EXPECT_THROW(TcpParser::SetXorKey("xyz"), FormatError);
  // The digits are read as one number, so an odd count is allowed: 0x0A0B00 has the bytes 00, 0B,
  // 0A from the lowest up.
  TcpParser::SetXorKey("A0B00");
  EXPECT_EQ(Frame(Bytes(3, '\0')), Hex("0003 00 0B 0A"));
}

TEST_F(TcpFrames, UnpacksTheSameWhereverTheStreamIsCut) {
  const std::vector<Bytes> payloads = {"a", "fourteen bytes", Bytes(301, 'x')};
  // The two empty frames yield no payload. The 301 bytes need both bytes of the length (012D), so
  // some cuts fall inside a length field that matters.
  const Bytes stream =
      Frame(payloads[0]) + Hex("0000 0000") + Frame(payloads[1]) + Frame(payloads[2]);
  for (size_t cut = 0; cut < stream.size(); ++cut) {
    TcpParser parser;
    std::vector<Bytes> unpacked;
    for (const Bytes& read : {stream.substr(0, cut), stream.substr(cut)}) {
      parser.Receive(read);
      while (auto payload = parser.Unpack()) unpacked.emplace_back(payload->view());
    }
    ASSERT_EQ(unpacked, payloads) << "cut at " << cut;
  }
}

TEST_F(TcpFrames, PoolsArraysBySizeClass) {
  // Sizes are rounded up to a class, and beyond the largest class an array has exactly the size
  // asked for.
  for (auto [wanted, given] : {std::pair{0u, 0u}, {100, 128}, {2049, 4196}, {8193, 8193}}) {
    EXPECT_EQ(TcpCacheBuffer::Get(wanted).size(), given);
  }
  TcpCacheBuffer::Recycle(Bytes(128, 'k'));
  TcpCacheBuffer::Recycle(Bytes(100, 'd'));
  // A request for 65 falls into the class of 128 and gets the recycled array with its old content.
  // The array of 100 matches no class and is not handed out.
  EXPECT_EQ(TcpCacheBuffer::Get(65), Bytes(128, 'k'));
}

TEST_F(TcpFrames, HelpsWithAddresses) {
  using namespace NetworkHelper;
  EXPECT_TRUE(IsIPFormat("at 10.0.0.255:80"));
  EXPECT_FALSE(IsIPFormat("10.0.0"));
  EXPECT_EQ(ConvertIPV4To6("::1"), "::1");
  // The host's address is replaced wherever it occurs, in the query too, while the different
  // address in the path is left alone.
  EXPECT_EQ(ConvertUrl4To6("http://1.2.3.4/5.6.7.8?from=1.2.3.4"),
            "http://[64:ff9b::1.2.3.4]/5.6.7.8?from=[64:ff9b::1.2.3.4]");
  EXPECT_EQ(ConvertUrl4To6("http://host/"), "http://host/");
  EXPECT_TRUE(IsAddress(GetLocalIP()));

  // The scheme is put in lower case, the user name is dropped and the host loses its brackets.
  EXPECT_THAT(GetUri("HTTP://me@[::1]:81/a/b?c=d#e"),
              testing::FieldsAre("http", "::1", 81, "/a/b", "c=d", "e"));
  EXPECT_THROW(GetUri("/a/b"), FormatError);
}

}  // namespace
}  // namespace skiff
