/*
 * Checks the compression, hashing, Base64 and text encoding helpers against results made
 * elsewhere: Python's zlib and gzip, well-known digests and literal vectors. Streams pass both
 * ways between the helpers and Python, so matching mistakes in packing and unpacking cannot cancel
 * out. Damaged streams and malformed Base64 must throw FormatError, while empty input to the
 * compression helpers is logged. Two tests reach the helpers through Lua scripts.
 */
#include <thread>

#include "core/codecs/base64.h"
#include "core/codecs/byte_array.h"
#include "core/codecs/crc32_hashing.h"
#include "core/codecs/gzip_lib_utils.h"
#include "core/codecs/md5_hashing.h"
#include "core/codecs/zip_lib_utils.h"
#include "support/process.h"
#include "support/script_test.h"

namespace skiff {
namespace {

using CodecsTest = ScriptTest;
using testing::HasSubstr;

// `expression` is Python over the bytes `data`.
Bytes ByPython(const std::string& expression, BytesView data) {
  // The data goes in through standard input, so NUL bytes survive; the expression must yield
  // bytes, because it is written to the binary stdout buffer.
  return OutputOf({"python3", "-c",
                   "import sys, zlib, gzip; data = sys.stdin.buffer.read(); "
                   "sys.stdout.buffer.write(" +
                       expression + ")"},
                  data);
}

Bytes Sample(int lines) {
  Bytes bytes;
  for (int i = 0; i < lines; ++i) bytes += "line " + std::to_string(i % 97) + '\0';
  return bytes;
}

TEST_F(CodecsTest, ZlibAndGzipStreamsPassToAndFromPython) {
  Bytes plain = Sample(20'000);
  Bytes packed = ZipLibUtils::Compress(plain);
  // Python's default level writes another second byte than DA, so packed streams are compared only
  // after unpacking.
  EXPECT_TRUE(packed.starts_with("\x78\xDA"));
  EXPECT_EQ(ByPython("zlib.decompress(data)", packed), plain);
  EXPECT_EQ(ZipLibUtils::Uncompress(ByPython("zlib.compress(data)", plain)), plain);

  EXPECT_EQ(ByPython("gzip.decompress(data)", *GZipLibUtils::Compress(plain, 1)), plain);
  EXPECT_EQ(GZipLibUtils::Decompress(ByPython("gzip.compress(data)", plain)), plain);
}

TEST_F(CodecsTest, DamagedCutAndOversizedStreamsFail) {
  Bytes plain = Sample(2000);
  Bytes packed = ZipLibUtils::Compress(plain);
  // Starts at 1 because empty input is logged instead of thrown. The longest cuts lose just part
  // of the trailing checksum and must fail too.
  for (size_t length = 1; length < packed.size(); ++length) {
    EXPECT_THROW(ZipLibUtils::Uncompress(packed.substr(0, length)), FormatError) << length;
  }
  // The limit is inclusive: the sample has 15,790 bytes, so 15,790 passes and 15,789 throws.
  EXPECT_EQ(ZipLibUtils::Uncompress(packed, plain.size()), plain);
  EXPECT_THROW(ZipLibUtils::Uncompress(packed, plain.size() - 1), FormatError);
  // The last byte belongs to the Adler-32 checksum, so the data still inflates and the checksum
  // alone reveals the change.
  packed.back() ^= 1;
  EXPECT_THROW(ZipLibUtils::Uncompress(packed), FormatError);
}

TEST_F(CodecsTest, EmptyInputIsLoggedAndNoFailure) {
  EXPECT_EQ(ZipLibUtils::Uncompress(""), "");
  EXPECT_TRUE(TakeError("Uncompress error inputBytes Len = 0"));
  EXPECT_EQ(ZipLibUtils::Compress(""), "");
  EXPECT_TRUE(TakeError("Compress error inputBytes Len = 0"));
  EXPECT_FALSE(GZipLibUtils::Decompress(""));
  EXPECT_TRUE(TakeError("Decompress error inputBytes Len = 0"));
}

TEST_F(CodecsTest, ThreadsShareNoState) {
  std::vector<std::jthread> threads;
  for (int i = 1; i <= 4; ++i) {
    // Each lambda owns a sample of its own size, and the jthreads join when the vector is
    // destroyed.
    threads.emplace_back([plain = Sample(i * 3000)] {
      Bytes again = ZipLibUtils::Uncompress(ZipLibUtils::Compress(plain));
      EXPECT_EQ(MD5Hashing::HashBytes(again), MD5Hashing::HashBytes(plain));
    });
  }
}

TEST_F(CodecsTest, HashesMatchThePublishedVectors) {
  EXPECT_EQ(MD5Hashing::HashBytes(""), "D41D8CD98F00B204E9800998ECF8427E");
  EXPECT_EQ(CRC32Hashing::HashString("123456789"), 0xCBF43926);

  MD5Hashing::Hasher hasher;
  hasher.Append("message ");
  hasher.Append("digest");
  EXPECT_EQ(hasher.Finish(), "F96B697D7CB7938D525A2F31AAF161D0");
  // Finish also resets the hasher: the digest below is that of "a" alone.
  hasher.Append("a");
  EXPECT_EQ(hasher.Finish(), "0CC175B9C0F1B6A831C399E269772661");

  std::string million = data.Write("million", Bytes(1'000'000, 'a'));
  EXPECT_EQ(MD5Hashing::HashFile(million), "7707D6AE4E027C70EEA2A935C2296F21");
  EXPECT_EQ(CRC32Hashing::HashFile(million), 0xDC25BFBC);
}

TEST_F(CodecsTest, ScriptsHashTextsBytesAndFiles) {
  // HashString gives lower-case hex, HashBytes upper-case. In UTF-16LE "a" is 61 00, hence equal
  // to "a\0". /dev/zero has no end, so HashFile must give up with "" and an error.
  Run(R"(
    assert(MD5Hashing.HashString("abc") == "900150983cd24fb0d6963f7d28e17f72")
    assert(MD5Hashing.HashBytes("abc") == "900150983CD24FB0D6963F7D28E17F72")
    assert(MD5Hashing.HashBytes(ByteArray.New("a\0b")) == MD5Hashing.HashBytes("a\0b"))
    assert(MD5Hashing.HashString(Encoding.UTF16LE, "a") == MD5Hashing.HashString("a\0"))
    assert(MD5Hashing.HashFile("/dev/zero") == ""))");
  EXPECT_TRUE(TakeError("/dev/zero"));
  for (std::string method : {"MD5Hashing.HashString", "MD5Hashing.HashBytes"}) {
    for (const char* arguments : {"()", "({})", "('a', 'b')", "(0, 'a', 'b')"}) {
      EXPECT_THAT(ErrorOf(method + arguments), HasSubstr("invalid arguments to method: " + method));
    }
  }
}

TEST_F(CodecsTest, Base64FollowsItsStandard) {
  // Covers two, one and no padding signs; FB FF 00 splits into the six-bit values 62, 63, 60 and
  // 0, which reach both + and /.
  const std::pair<Bytes, std::string> vectors[] = {{"", ""},
                                                   {"f", "Zg=="},
                                                   {"fo", "Zm8="},
                                                   {"foobar", "Zm9vYmFy"},
                                                   {{'\xFB', '\xFF', 0}, "+/8A"}};
  for (const auto& [bytes, text] : vectors) {
    EXPECT_EQ(EncodeBase64(bytes), text);
    EXPECT_EQ(DecodeBase64(text), bytes);
  }
  EXPECT_EQ(DecodeBase64(" Zm9v\r\nYg== "), "foob");
  for (const char* bad : {"Zg", "Z===", "Zg=a", "Zg==Zg==", "Z!==", "Zm9v----", "Zm9\xFF"}) {
    EXPECT_THROW(DecodeBase64(bad), FormatError) << bad;
  }
}

TEST_F(CodecsTest, TextsGoToAndFromOtherEncodings) {
  const std::string text = "a游😀";
  Bytes big_endian = ByPython("data.decode().encode('utf-16-be')", text);
  EXPECT_EQ(EncodeText(text, TextEncoding::UTF16BE), big_endian);
  EXPECT_EQ(EncodeText(text, TextEncoding::ASCII), "a??");
  EXPECT_EQ(DecodeTextFile("\xFE\xFF" + big_endian), text);
  EXPECT_EQ(DecodeTextFile("\xFF\xFE" + EncodeText(text, TextEncoding::UTF16LE)), text);
  // D801 opens a surrogate pair that is never completed, so it becomes the replacement character.
  EXPECT_EQ(DecodeTextFile("\xFE\xFF\xD8\x01"), "\uFFFD");
}

TEST_F(CodecsTest, AByteArrayInflatesOnceAndKeepsWhatItCannot) {
  // The second UnCompress of an inflated array changes nothing. On bytes that are no zlib stream
  // the first call raises, the second does not, and the content stays.
  Run(R"(
    local array = ByteArray.CreateFromBase64("eNpLTEoGAAJNASc=")
    array:UnCompress()
    array:UnCompress()
    assert(array.Length == 3 and array:ToUTF8String() == "abc")
    array:Compress()
    assert(array:ToBase64String() == "eNpLTEoGAAJNASc=")

    local plain = ByteArray.CreateFromUtf8("plain")
    assert(not pcall(plain.UnCompress, plain) and pcall(plain.UnCompress, plain))
    assert(plain.bytes == "plain")
    plain:Compress()
    plain:UnCompress()
    assert(plain.bytes == "plain"))");
}

}  // namespace
}  // namespace skiff
