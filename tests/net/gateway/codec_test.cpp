/*
 * Checks the gateway's cipher and its packet format byte by byte. Expected bytes are written as
 * hex text, with quoted parts for characters, and compared with what the classes produce, or are
 * fed to them to be read back. Packets are built and read through MarshalableObject, while the
 * tests of ProtoByteArray use it directly or through a writer or reader that shares the array's
 * position. The floating-point forms are also compared with the output of a Python process, so
 * python3 has to be installed.
 */
#include <fmt/core.h>

#include <cmath>
#include <functional>

#include "net/gateway/codec/arc4.h"
#include "net/gateway/codec/marshalable_object.h"
#include "net/gateway/codec/proto_byte_forms.h"
#include "net/raw_peer.h"
#include "support/engine_test.h"
#include "support/process.h"

namespace skiff {
namespace {

using GatewayCodec = EngineTest;

// Puts 16 zero bytes where a packet has its head, so that reading starts at `body`. The head
// counts towards the packet's length, which matters for the limits tested below.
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
    // Drops the keystream up to the offset, one byte for each call.
    for (size_t i = 0; i < vector.offset; ++i) cipher.next();
    Bytes stream(16, '\0');
    // The cipher XORs its keystream into the data, so zeros come out as the keystream itself.
    cipher.encrypt(stream);
    EXPECT_EQ(stream, Hex(vector.stream)) << vector.key << " at " << vector.offset;
  }
}

// The size at the front covers the head too: 16 bytes of head and 2 + 4 + 4 + 8 + 1 + 2 + 4 = 25
// of fields make 41, or 0x29. The empty value given to putInt64 adds no bytes.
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
  // The length before the text has 16 bits, so 65535 is the most that it can state. The refusal
  // comes before anything is written, so the array stays empty; the longest text then takes 2 +
  // 65535 bytes.
  EXPECT_THROW(bytes.WriteUTF(std::string(65536, 'x')), FormatError);
  EXPECT_EQ(bytes.Length(), 0u);
  bytes.WriteUTF(std::string(65535, 'x'));
  EXPECT_EQ(bytes.Length(), 65537u);
}

TEST_F(GatewayCodec, ForgivesASmallOverrunButNotALengthBeyondThePacket) {
  // A length is held against the whole packet, not against what is left of it. Five bytes are
  // asked for and three are there, so bytes are filled up with zeros, while a string just ends
  // early.
  EXPECT_EQ(PacketWithBody("00000005 'abc'").readBytes(), Hex("'abc' 0000"));
  EXPECT_EQ(PacketWithBody("0005 'abc'").readString(), "abc");
  // The packet has 16 + 4 + 3 = 23 bytes, and 0x17 is 23, so this is the largest length that
  // passes. One more, 0x18, is refused below; for the string the packet has 21 bytes and 0x16 is
  // 22.
  EXPECT_EQ(PacketWithBody("00000017 'abc'").readBytes().size(), 23u);

  EXPECT_THROW(PacketWithBody("00000018 'abc'").readBytes(), FormatError);
  EXPECT_THROW(PacketWithBody("0016 'abc'").readString(), FormatError);
  EXPECT_THROW(PacketWithBody("FFFFFFFF 0000").readArrayString(), FormatError);
  // A number gets no such leniency: three bytes do not make a 32-bit value.
  EXPECT_THROW(PacketWithBody("000001").readUnsignedInt32(), FormatError);
}

TEST_F(GatewayCodec, ReadsBooleansAndMaps) {
  // A byte of 2 reads as false, so a boolean is not simply any byte other than zero.
  EXPECT_FALSE(PacketWithBody("02").readBoolean());
  // When a key comes twice, the later value replaces the earlier one.
  EXPECT_EQ(PacketWithBody("00000002 0001 'k' 0001 'a' 0001 'k' 0001 'b'").readMap(),
            (StringMap{{"k", "b"}}));
}

TEST_F(GatewayCodec, HasTheLongerFormsAndCompresses) {
  ProtoByteArray bytes;
  ProtoByteWriter writer(bytes);
  writer.WriteUInt24(0x010203);
  writer.WriteLongUTF("hi");
  writer.WriteLong(-2);
  // The bytes are written in reverse, so 0102 becomes 0201.
  writer.WriteBigEndian(Hex("0102"));
  bytes.WriteBase64Data("/w==");
  bytes.compress();
  // A zlib stream with the usual window of 32 KiB starts with 0x78.
  EXPECT_EQ(bytes.GetBuffer()[0], 0x78);
  bytes.uncompress();
  // Uncompressing leaves the position at the end, which is why it is set back to 0 before the
  // reader starts.
  EXPECT_EQ(bytes.bytesAvailable(), 0u);
  EXPECT_EQ(bytes.ToArray(), Hex("010203 00000002 'hi' FFFFFFFFFFFFFFFE 0201 FF"));

  bytes.SetPosition(0);
  ProtoByteReader reader(bytes);
  EXPECT_EQ(reader.ReadUInt24(), 0x010203u);
  EXPECT_EQ(reader.ReadLongString(), "hi");
}

TEST_F(GatewayCodec, TheWritersFormsWriteAsTheArrayDoes) {
  // The floating-point bytes are those of Python's struct.pack(">f") and struct.pack(">d").
  struct Case {
    std::function<void(ProtoByteWriter&)> write;
    const char* bytes;
  };
  // A short keeps the low 16 bits, so 0x12345 is written as 2345. WriteUTF puts a length of two
  // bytes before the text and WriteUTFBytes puts none, which shows best with the empty text: 0000
  // against nothing.
  const Case cases[] = {
      {[](ProtoByteWriter& out) { out.WriteByte(0xAB); }, "AB"},
      {[](ProtoByteWriter& out) { out.WriteShort(-2); }, "FFFE"},
      {[](ProtoByteWriter& out) { out.WriteShort(0x12345); }, "2345"},
      {[](ProtoByteWriter& out) { out.WriteFloat(1.0f); }, "3F800000"},
      {[](ProtoByteWriter& out) { out.WriteFloat(-0.1f); }, "BDCCCCCD"},
      {[](ProtoByteWriter& out) { out.WriteDouble(0.0); }, "0000000000000000"},
      {[](ProtoByteWriter& out) { out.WriteDouble(-0.1); }, "BFB999999999999A"},
      {[](ProtoByteWriter& out) { out.WriteUTF(""); }, "0000"},
      {[](ProtoByteWriter& out) { out.WriteUTF("é"); }, "0002 C3A9"},
      {[](ProtoByteWriter& out) { out.WriteUTFBytes(""); }, ""},
      {[](ProtoByteWriter& out) { out.WriteUTFBytes("é"); }, "C3A9"},
      {[](ProtoByteWriter& out) { out.WriteBytes(Hex("00FF")); }, "00FF"},
      {[](ProtoByteWriter& out) { out.WriteByteData(Hex("00FF")); }, "00FF"},
      {[](ProtoByteWriter& out) { out.WriteBase64Data("AP8="); }, "00FF"},
  };
  for (const Case& form : cases) {
    ProtoByteArray bytes;
    ProtoByteWriter writer(bytes);
    form.write(writer);
    EXPECT_EQ(bytes.ToArray(), Hex(form.bytes)) << form.bytes;
  }

  // At the array's position: over what is there, then beyond it. Resetting changes nothing.
  ProtoByteArray bytes(Hex("AABBCC"));
  // The short replaces BB and CC, and the float then extends the array from 3 bytes to 7.
  bytes.SetPosition(1);
  ProtoByteWriter writer(bytes);
  writer.WriteShort(0x1122);
  writer.WriteFloat(-2);
  writer.Reset();
  EXPECT_EQ(bytes.Position(), 7u);
  EXPECT_EQ(bytes.ToArray(), Hex("AA 1122 C0000000"));
  EXPECT_THROW(writer.WriteUTF(std::string(65536, 'x')), FormatError);

  bytes.SetPosition(3);
  ProtoByteReader reader(bytes);
  reader.Reset();
  EXPECT_EQ(bytes.Position(), 3u);
  EXPECT_EQ(reader.ReadFloat(), -2);
}

TEST_F(GatewayCodec, FloatsAndDoublesAreWhatPythonPacks) {
  // The list has values that are hard to narrow: 1e-45 is a subnormal float, 1e-310 a subnormal
  // double that becomes zero as a float, and 1e300 becomes infinity.
  const double values[] = {1, 0, -0.0, -0.1, 1e-45, 1e-310, 3e38, 1e300, M_PI, -1e-7, INFINITY};
  ProtoByteArray ours;
  ProtoByteWriter writer(ours);
  std::vector<std::string> command = {
      "python3", "-c",
      "import struct, sys\n"
      "for f, d in zip(*[iter(sys.argv[1:])] * 2):\n"
      "  sys.stdout.buffer.write(struct.pack('>f', float.fromhex(f)) + "
      "struct.pack('>d', float.fromhex(d)))"};
  for (double value : values) {
    writer.WriteFloat(float(value));
    writer.WriteDouble(value);
    // Hexadecimal text carries the value exactly. It is narrowed to float here, because Python
    // refuses to pack a finite number that is too large for a float.
    command.push_back(fmt::format("{:a}", double(float(value))));
    command.push_back(fmt::format("{:a}", value));
  }
  EXPECT_EQ(ours.ToArray(), OutputOf(command));
}

TEST_F(GatewayCodec, TheConverterGivesBytesOrDefers) {
  const ProtoByteArray bytes(Hex("0102"));
  EXPECT_EQ(ProtoByteArrayConverter::ConvertTo<Bytes>(bytes), Hex("0102"));
  EXPECT_EQ(ProtoByteArrayConverter::ConvertTo<ProtoByteArray>(bytes).ToArray(), Hex("0102"));
}

}  // namespace
}  // namespace skiff
