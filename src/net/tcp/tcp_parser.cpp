#include "net/tcp/tcp_parser.h"

#include <atomic>
#include <charconv>
#include <utility>

#include "core/build_settings.h"
#include "net/tcp/tcp_cache_buffer.h"

namespace skiff {
namespace {

constexpr size_t kLengthSize = 2;

struct Scrambler {
  std::atomic<bool> isEncrypt = true;
  std::atomic<uint64_t> XOR_KEY = BuildSettings::Current().XOR_KEY;
  const uint8_t constant = BuildSettings::Current().xor_constant;
};

uint8_t KeyByte(uint64_t key, size_t position) { return uint8_t(key >> (position % 8 * 8)); }

size_t ReadLength(BytesView frame) { return ByteReader(frame, std::endian::big).Read<uint16_t>(); }

void WriteLength(Bytes& frame, size_t length) {
  frame[0] = char(length >> 8);
  frame[1] = char(length);
}

}  // namespace

void TcpParser::Receive(BytesView bytes) {
  stream_.erase(0, std::exchange(position_, 0));
  stream_ += bytes;
}

std::optional<TcpBlock> TcpParser::Unpack() {
  for (;;) {
    BytesView unread = BytesView(stream_).substr(position_);
    if (unread.size() < kLengthSize) return std::nullopt;
    const size_t length = ReadLength(unread);
    if (unread.size() < kLengthSize + length) return std::nullopt;
    position_ += kLengthSize + length;
    if (length == 0) continue;

    TcpBlock payload{TcpCacheBuffer::Get(length), length};
    unread.copy(payload.data.data(), length, kLengthSize);
    Decrypt({payload.data.data(), length});
    return payload;
  }
}

std::optional<TcpBlock> TcpParser::Pack(BytesView payload) {
  if (payload.size() > kLongestPayload) return std::nullopt;
  const size_t length = kLengthSize + payload.size();
  TcpBlock frame{TcpCacheBuffer::Get(length), length};
  WriteLength(frame.data, payload.size());
  payload.copy(frame.data.data() + kLengthSize, payload.size());
  Encrypt({frame.data.data() + kLengthSize, payload.size()});
  return frame;
}

void TcpParser::XorData(std::span<char> payload) {
  const Scrambler& scrambler = Slot<Scrambler>();
  if (!scrambler.isEncrypt) return;
  const uint64_t key = scrambler.XOR_KEY;
  const size_t n = payload.size();
  const size_t stride = n % 10 + 1;
  const size_t special = n % 2 == 1 ? n % 20 : n / 7;
  // The first byte of each stride stays as it is.
  for (size_t start = 0; start < n; start += stride) {
    for (size_t i = start + 1; i < std::min(start + stride, n); ++i) {
      payload[i] ^= char(i == special ? scrambler.constant : KeyByte(key, i));
    }
  }
}

void TcpParser::SetXorKey(std::string_view hexadecimal) {
  Scrambler& scrambler = Slot<Scrambler>();
  if (!hexadecimal.empty()) {
    BytesView digits = hexadecimal;
    if (digits.starts_with("0x") || digits.starts_with("0X")) digits.remove_prefix(2);
    uint64_t key = 0;
    auto [end, error] = std::from_chars(digits.begin(), digits.end(), key, 16);
    if (error != std::errc() || end != digits.end()) {
      throw FormatError("the scrambling key is not a 64-bit hexadecimal number");
    }
    scrambler.XOR_KEY = key;
  }
  scrambler.isEncrypt = !hexadecimal.empty();
}

uint8_t TcpParser::ModXorKey(size_t k) { return KeyByte(Slot<Scrambler>().XOR_KEY, k); }

}  // namespace skiff
