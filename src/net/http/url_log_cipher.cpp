/*
 * Enciphers log texts with AES-256 in CBC mode, under a random key and IV made once per cipher.
 * The constructor wraps both in RSA with the build's public key and keeps the result in aesHead.
 * Encrypt puts that head before each text, so that a single logged text can be read with the
 * private key alone.
 */
#include "net/http/url_log_cipher.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>

#include "core/build_settings.h"
#include "core/codecs/base64.h"
#include "engine/base/log.h"

namespace skiff {
namespace {

constexpr int kKeySize = 32;
constexpr int kBlockSize = 16;

// OpenSSL returns null where it cannot create an object; this throws then, and otherwise frees the
// object on every way out.
template <class T>
auto Owned(T* pointer, void (*release)(T*)) {
  if (!pointer) throw std::bad_alloc();
  return std::unique_ptr<T, void (*)(T*)>(pointer, release);
}

void Check(int result) {
  if (result <= 0) throw std::runtime_error("The URL log cipher failed; check PublicKey");
}

uint8_t* Raw(Bytes& bytes) { return reinterpret_cast<uint8_t*>(bytes.data()); }
const uint8_t* Raw(BytesView bytes) { return reinterpret_cast<const uint8_t*>(bytes.data()); }

Bytes RandomBytes(int count) {
  Bytes bytes(count, 0);
  Check(RAND_bytes(Raw(bytes), count));
  return bytes;
}

auto NumberIn(std::string_view xml, const std::string& element) {
  size_t open = xml.find("<" + element + ">");
  if (open == xml.npos) throw FormatError("PublicKey has no " + element);
  // The 2 stands for the angle brackets, so Modulus skips nine characters. The Base64 digits run
  // up to the next tag and give the number highest byte first.
  xml.remove_prefix(open + element.size() + 2);
  Bytes digits = DecodeBase64(xml.substr(0, xml.find('<')));
  return Owned(BN_bin2bn(Raw(digits), int(digits.size()), nullptr), BN_free);
}

auto ParsePublicKey(std::string_view xml) {
  // Both numbers must live until OSSL_PARAM_BLD_to_param has run, which reads them.
  auto modulus = NumberIn(xml, "Modulus");
  auto exponent = NumberIn(xml, "Exponent");
  auto builder = Owned(OSSL_PARAM_BLD_new(), OSSL_PARAM_BLD_free);
  Check(OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, modulus.get()));
  Check(OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, exponent.get()));
  auto parameters = Owned(OSSL_PARAM_BLD_to_param(builder.get()), OSSL_PARAM_free);

  auto context = Owned(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr), EVP_PKEY_CTX_free);
  EVP_PKEY* key = nullptr;
  Check(EVP_PKEY_fromdata_init(context.get()));
  Check(EVP_PKEY_fromdata(context.get(), &key, EVP_PKEY_PUBLIC_KEY, parameters.get()));
  return Owned(key, EVP_PKEY_free);
}

Bytes RsaEncrypt(BytesView block, std::string_view public_key) {
  auto key = ParsePublicKey(public_key);
  auto context = Owned(EVP_PKEY_CTX_new(key.get(), nullptr), EVP_PKEY_CTX_free);
  Check(EVP_PKEY_encrypt_init(context.get()));
  Check(EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING));
  size_t size = EVP_PKEY_get_size(key.get());
  Bytes wrapped(size, 0);
  Check(EVP_PKEY_encrypt(context.get(), Raw(wrapped), &size, Raw(block), block.size()));
  return wrapped;
}

}  // namespace

UrlLogCipher::UrlLogCipher() : key_(RandomBytes(kKeySize)), iv_(RandomBytes(kBlockSize)) {
  if (const std::string& public_key = BuildSettings::Current().PublicKey; !public_key.empty()) {
    // Two length bytes open the block, 48 for IV and key together and 16 for the IV, which makes
    // 50 bytes in all. If the wrapping throws, aesHead is left as the bare end mark.
    Bytes block = Bytes{kBlockSize + kKeySize, kBlockSize} + iv_ + key_;
    Guarded([&] { aesHead = EncodeBase64(RsaEncrypt(block, public_key)); });
  }
  aesHead += "$$$";
}

std::string UrlLogCipher::Encrypt(std::string_view text) const {
  auto context = Owned(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes: a text of 20 takes 32, one of 16 takes 32 as well, and an empty
  // one 16.
  Bytes hidden((text.size() / kBlockSize + 1) * kBlockSize, 0);
  int written = 0;
  Check(EVP_EncryptInit(context.get(), EVP_aes_256_cbc(), Raw(key_), Raw(iv_)));
  Check(EVP_EncryptUpdate(context.get(), Raw(hidden), &written, Raw(text), int(text.size())));
  Check(EVP_EncryptFinal_ex(context.get(), Raw(hidden) + written, &written));
  // None of these marks occurs in Base64, so a reader can split the head from the text.
  return "###" + aesHead + EncodeBase64(hidden) + "@@@";
}

}  // namespace skiff
