#include "assets/formats/xxtea.h"

#include <vector>

namespace skiff::AssetPipeline::Xxtea {

namespace {

using Words = std::vector<uint32_t>;

constexpr uint32_t kDelta = 0x9E3779B9;
constexpr size_t kWordSize = sizeof(uint32_t);
constexpr size_t kKeyWords = 4;

static_assert(std::endian::native == std::endian::little, "words are copied as they lie in memory");

size_t WordsFor(size_t bytes) { return (bytes + kWordSize - 1) / kWordSize; }

Words ToWords(BytesView bytes, size_t count) {
  Words words(count);
  bytes.copy(reinterpret_cast<char*>(words.data()), count * kWordSize);
  return words;
}

Bytes ToBytes(const Words& words, size_t length) {
  return Bytes(reinterpret_cast<const char*>(words.data()), length);
}

uint32_t RoundsFor(const Words& words) { return uint32_t(6 + 52 / words.size()); }

// What word `i` gains from its two neighbours in the round of that `sum`.
uint32_t Mix(const Words& words, size_t i, uint32_t sum, const Words& key) {
  uint32_t before = words[i == 0 ? words.size() - 1 : i - 1];
  uint32_t after = words[i + 1 == words.size() ? 0 : i + 1];
  return ((before >> 5 ^ after << 2) + (after >> 3 ^ before << 4)) ^
         ((sum ^ after) + (key[(i ^ sum >> 2) % kKeyWords] ^ before));
}

}  // namespace

Bytes Encrypt(BytesView plain, BytesView key) {
  if (plain.empty()) return {};
  Words key_words = ToWords(key, kKeyWords);
  Words words = ToWords(plain, WordsFor(plain.size()) + 1);
  words.back() = uint32_t(plain.size());
  for (uint32_t round = 1, rounds = RoundsFor(words); round <= rounds; ++round) {
    for (size_t i = 0; i < words.size(); ++i) words[i] += Mix(words, i, round * kDelta, key_words);
  }
  return ToBytes(words, words.size() * kWordSize);
}

Bytes Decrypt(BytesView enciphered, BytesView key) {
  if (enciphered.empty()) return {};
  if (enciphered.size() % kWordSize != 0 || enciphered.size() < 2 * kWordSize) {
    throw FormatError("the enciphered data is cut short");
  }
  Words key_words = ToWords(key, kKeyWords);
  Words words = ToWords(enciphered, enciphered.size() / kWordSize);
  for (uint32_t round = RoundsFor(words); round > 0; --round) {
    for (size_t i = words.size(); i-- > 0;) words[i] -= Mix(words, i, round * kDelta, key_words);
  }
  if (WordsFor(words.back()) != words.size() - 1) {
    throw FormatError("the enciphered data is damaged, or was made with another key");
  }
  return ToBytes(words, words.back());
}

}  // namespace skiff::AssetPipeline::Xxtea
