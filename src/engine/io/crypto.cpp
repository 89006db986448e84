/*
 * Wraps OpenSSL and zlib so that bytes go in and come out as strings, and a refused key, cipher
 * step or text becomes an Error. Encryption and decryption share AesCbc, and SHA-256 and MD5 share
 * Digest. Small casts adapt the strings to the pointer and length types that the libraries take.
 * Nothing is kept between calls.
 */
#include "engine/io/crypto.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <zlib.h>

namespace lumo::crypto {

namespace {

constexpr size_t kBlockBytes = 16;

const unsigned char* In(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }
int Length(std::string_view bytes) { return static_cast<int>(bytes.size()); }

std::string AesCbc(std::string_view input, std::string_view key, std::string_view iv,
                   bool encrypt) {
  // OpenSSL is not told these sizes and reads as many bytes as the cipher needs, so they are
  // checked before the pointers are passed on.
  if ((key.size() != 16 && key.size() != 32) || iv.size() != kBlockBytes) {
    throw Error("the key or the IV has the wrong size");
  }
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
      EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  const EVP_CIPHER* cipher = key.size() == 16 ? EVP_aes_128_cbc() : EVP_aes_256_cbc();
  // Padding adds 1 to 16 bytes, so one spare block is enough: 5 bytes encrypt to 16, and 16 bytes
  // to 32.
  std::string output(input.size() + kBlockBytes, '\0');
  int body = 0;
  int tail = 0;
  if (!context || !EVP_CipherInit_ex(context.get(), cipher, nullptr, In(key), In(iv), encrypt) ||
      !EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Length(input)) ||
      !EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail)) {
    throw Error(encrypt ? "encryption failed" : "the key is wrong or the data is damaged");
  }
  output.resize(body + tail);
  return output;
}

std::string Digest(std::string_view bytes, const EVP_MD* kind) {
  // The digest is raw bytes, 32 for SHA-256 and 16 for MD5; Hex makes it readable.
  std::string digest(EVP_MD_get_size(kind), '\0');
  if (!EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, kind, nullptr)) {
    throw Error("the digest is not available");
  }
  return digest;
}

// Takes an unsigned char because std::isalnum is undefined for negative values.
bool IsBase64Digit(unsigned char letter) {
  return std::isalnum(letter) || letter == '+' || letter == '/';
}

}  // namespace

std::string AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
  return AesCbc(plain, key, iv, true);
}

std::string AesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
  return AesCbc(cipher, key, iv, false);
}

std::string Pbkdf2Sha1(std::string_view password, std::string_view salt, int iterations,
                       size_t length) {
  std::string key(length, '\0');
  if (!PKCS5_PBKDF2_HMAC_SHA1(password.data(), Length(password), In(salt), Length(salt), iterations,
                              Length(key), Out(key))) {
    throw Error("the key cannot be derived");
  }
  return key;
}

std::string Sha256(std::string_view bytes) { return Digest(bytes, EVP_sha256()); }
std::string Md5(std::string_view bytes) { return Digest(bytes, EVP_md5()); }
// This zlib variant takes a size_t, so the length needs no cast to int. Empty input gives 0.
uint32_t Crc32(std::string_view bytes) { return crc32_z(0, In(bytes), bytes.size()); }

std::string Hex(std::string_view bytes) {
  // The bytes are read as unsigned, so 255 prints as FF, and the width of two keeps the zero in
  // 0A.
  return fmt::format("{:02X}", fmt::join(In(bytes), In(bytes) + bytes.size(), ""));
}

std::string Base64Encode(std::string_view bytes) {
  // Every started group of 3 bytes gives 4 digits, and EVP_EncodeBlock adds a terminating zero: 4
  // bytes need 8 digits and 1 more. The resize cuts that zero off.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes)));
  return text;
}

std::string Base64Decode(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](unsigned char letter) { return std::isspace(letter); });
  // If there is nothing but padding, the search gives npos, which plus 1 is 0, so the whole length
  // counts as padding and four signs are refused below.
  const size_t padding = digits.size() - (digits.find_last_not_of('=') + 1);
  if (digits.size() % 4 != 0 || padding > 2 ||
      !std::all_of(digits.begin(), digits.end() - padding, IsBase64Digit)) {
    throw Error("the text is not Base64");
  }
  std::string bytes(digits.size() / 4 * 3, '\0');
  EVP_DecodeBlock(Out(bytes), In(digits), Length(digits));
  // EVP_DecodeBlock writes 3 bytes for every 4 digits and fills in zeros for the padding. For
  // "TWE=" that is 3 bytes, cut to the 2 of "Ma".
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace lumo::crypto
