// MD5 digests as 32 hexadecimal digits: upper-case for bytes and files, as the update records have
// them, and lower-case for texts. Any thread.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/codecs/text_encoding.h"
#include "engine/base/bytes.h"

struct evp_md_ctx_st;

namespace skiff {

class ByteArray;

namespace MD5Hashing {

// The digest of bytes that come in pieces.
class Hasher {
 public:
  Hasher();

  void Append(BytesView bytes);
  // In upper case. The hasher then starts afresh.
  std::string Finish();

 private:
  std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> context_;
};

std::string HashBytes(BytesView bytes);
std::string HashBytes(const ByteArray& byteArray);
// A failure is logged and gives "".
std::string HashFile(const std::string& path);

std::string HashString(std::string_view sourceString);
std::string HashString(TextEncoding encoding, std::string_view sourceString);

}  // namespace MD5Hashing

}  // namespace skiff
