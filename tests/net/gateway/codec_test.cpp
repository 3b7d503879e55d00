#include "net/gateway/codec/arc4.h"
#include "net/gateway/codec/marshalable_object.h"
#include "net/gateway/codec/proto_byte_forms.h"
#include "net/raw_peer.h"
#include "support/engine_test.h"

namespace skiff {
namespace {

using GatewayCodec = EngineTest;

MarshalableObject PacketWithBody(std::string_view body) {
  MarshalableObject packet;
  packet.recivedBytes(ProtoByteArray(Bytes(16, '\0') + Hex(body)));
  return packet;
}

// RFC 6229, section 2.
TEST(Arc4, GivesThePublishedKeystreams) {
  struct Case {
    const char* key;
    size_t offset;
    const char* stream;
  };
  for (const Case& vector : {
           Case{"0102030405", 0, "b2396305f03dc027ccc3524a0a1118a8"},
           Case{"0102030405", 240, "28cb1132c96ce286421dcaadb8b69eae"},
           Case{"0102030405", 4096, "ff25b58995996707e51fbdf08b34d875"},
           Case{"0102030405060708090a0b0c0d0e0f10", 0, "9ac7cc9a609d1ef7b2932899cde41b97"},
           Case{"0102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f20", 0,
                "eaa6bd25880bf93d3f5d1e4ca2611d91"},
       }) {
    ARC4 cipher(Hex(vector.key));
    for (size_t i = 0; i < vector.offset; ++i) cipher.next();
    Bytes stream(16, '\0');
    cipher.encrypt(stream);
    EXPECT_EQ(stream, Hex(vector.stream)) << vector.key << " at " << vector.offset;
  }
}

TEST_F(GatewayCodec, WritesFieldsBigEndianAndPatchesTheSize) {
  MarshalableObject packet;
  packet.setRequestHead(InstructionDefine::PING);
  packet.putInt16(-2);
  packet.putInt32(-3);
  packet.putFloat(1);
  packet.putDouble(-2);
  packet.putBoolean(true);
  packet.putString("");
  packet.putString("é");
  packet.putInt64({});

  ProtoByteArray bytes = packet.toBytes();
  EXPECT_EQ(bytes.Position(), 0u);
  EXPECT_EQ(bytes.ToArray(), Hex("00000029 00000000 00000000 0005 00 00"
                                 "FFFE FFFFFFFD 3F800000 C000000000000000 01 0000 0002 C3A9"));
}

TEST_F(GatewayCodec, RefusesATextThatItsLengthCannotHold) {
  ProtoByteArray bytes;
  EXPECT_THROW(bytes.WriteUTF(std::string(65536, 'x')), FormatError);
  EXPECT_EQ(bytes.Length(), 0u);
  bytes.WriteUTF(std::string(65535, 'x'));
  EXPECT_EQ(bytes.Length(), 65537u);
}

TEST_F(GatewayCodec, ForgivesASmallOverrunButNotALengthBeyondThePacket) {
  EXPECT_EQ(PacketWithBody("00000005 'abc'").readBytes(), Hex("'abc' 0000"));
  EXPECT_EQ(PacketWithBody("0005 'abc'").readString(), "abc");
  EXPECT_EQ(PacketWithBody("00000017 'abc'").readBytes().size(), 23u);

  EXPECT_THROW(PacketWithBody("00000018 'abc'").readBytes(), FormatError);
  EXPECT_THROW(PacketWithBody("0016 'abc'").readString(), FormatError);
  EXPECT_THROW(PacketWithBody("FFFFFFFF 0000").readArrayString(), FormatError);
  EXPECT_THROW(PacketWithBody("000001").readUnsignedInt32(), FormatError);
}

TEST_F(GatewayCodec, ReadsBooleansAndMaps) {
  EXPECT_FALSE(PacketWithBody("02").readBoolean());
  EXPECT_EQ(PacketWithBody("00000002 0001 'k' 0001 'a' 0001 'k' 0001 'b'").readMap(),
            (StringMap{{"k", "b"}}));
}

TEST_F(GatewayCodec, HasTheLongerFormsAndCompresses) {
  ProtoByteArray bytes;
  ProtoByteWriter writer(bytes);
  writer.WriteUInt24(0x010203);
  writer.WriteLongUTF("hi");
  writer.WriteLong(-2);
  writer.WriteBigEndian(Hex("0102"));
  bytes.WriteBase64Data("/w==");
  bytes.compress();
  EXPECT_EQ(bytes.GetBuffer()[0], 0x78);
  bytes.uncompress();
  EXPECT_EQ(bytes.bytesAvailable(), 0u);
  EXPECT_EQ(bytes.ToArray(), Hex("010203 00000002 'hi' FFFFFFFFFFFFFFFE 0201 FF"));

  bytes.SetPosition(0);
  ProtoByteReader reader(bytes);
  EXPECT_EQ(reader.ReadUInt24(), 0x010203u);
  EXPECT_EQ(reader.ReadLongString(), "hi");
}

}  // namespace
}  // namespace skiff
