// Ciphers, digests and encodings over bytes. Any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lumo::crypto {

struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// AES in CBC mode with PKCS #7 padding. The key has 16 or 32 bytes and the IV 16. Both throw Error
/// on other sizes, and decryption does when the length or the padding is wrong.
std::string AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::string AesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

std::string Pbkdf2Sha1(std::string_view password, std::string_view salt, int iterations,
                       size_t length);
std::string Sha256(std::string_view bytes);
std::string Md5(std::string_view bytes);
uint32_t Crc32(std::string_view bytes);

/// Two upper-case digits for each byte.
std::string Hex(std::string_view bytes);
std::string Base64Encode(std::string_view bytes);
/// Skips white space, and throws Error on anything else that is not Base64.
std::string Base64Decode(std::string_view text);

}  // namespace lumo::crypto
