/*
 * Digests memory, files and texts through one `Hasher`, which wraps an OpenSSL context. `HashFile`
 * appends piece by piece, so a large file need not fit in memory, and the text forms lower the
 * case of the byte form's result.
 */
#include "core/codecs/md5_hashing.h"

#include <fmt/core.h>
#include <openssl/evp.h>

#include "core/codecs/byte_array.h"
#include "core/log/game_debug.h"
#include "engine/base/open_file.h"
#include "engine/base/text.h"

namespace skiff::MD5Hashing {
namespace {

void Check(bool succeeded) {
  if (!succeeded) throw std::runtime_error("MD5 is not available");
}

}  // namespace

Hasher::Hasher() : context_(EVP_MD_CTX_new(), &EVP_MD_CTX_free) {
  // The context is tested first, as creating it can fail.
  Check(context_ && EVP_DigestInit_ex2(context_.get(), EVP_md5(), nullptr));
}

void Hasher::Append(BytesView bytes) {
  Check(EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size()));
}

std::string Hasher::Finish() {
  unsigned char digest[16];
  Check(EVP_DigestFinal_ex(context_.get(), digest, nullptr));
  // A null type keeps the algorithm chosen in the constructor and clears only the state, ready for
  // the next `Append`.
  Check(EVP_DigestInit_ex2(context_.get(), nullptr, nullptr));

  std::string digits;
  // Two digits for each byte keep leading zeros: 10 gives "0A", and 16 bytes give 32 digits.
  for (unsigned char byte : digest) digits += fmt::format("{:02X}", byte);
  return digits;
}

std::string HashBytes(BytesView bytes) {
  Hasher hasher;
  hasher.Append(bytes);
  return hasher.Finish();
}

std::string HashBytes(const ByteArray& byteArray) { return HashBytes(byteArray.bytes()); }

std::string HashFile(const std::string& path) {
  try {
    Hasher hasher;
    OpenFile(path).ReadPieces([&](BytesView piece) { hasher.Append(piece); });
    return hasher.Finish();
  } catch (const std::exception& failure) {
    GameDebug::LogError(failure.what());
    return "";
  }
}

std::string HashString(std::string_view sourceString) { return ToLower(HashBytes(sourceString)); }

std::string HashString(TextEncoding encoding, std::string_view sourceString) {
  return HashString(EncodeText(sourceString, encoding));
}

}  // namespace skiff::MD5Hashing
