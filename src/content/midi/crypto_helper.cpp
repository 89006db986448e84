/*
 * Derives a key and IV from two settings and decrypts song content with them. DeCryptContentFile
 * hashes the pass phrase and hands the digest to AES_Decrypt as its password. Both settings are
 * read anew on each call.
 */
#include "content/midi/crypto_helper.h"

#include "engine/io/crypto.h"
#include "engine/io/settings.h"

namespace lumo {

namespace {

constexpr int kIterations = 1000;
constexpr size_t kKeyBytes = 32;
constexpr size_t kIvBytes = 16;
constexpr size_t kSaltBytes = 8;

// "0aFF" becomes the two bytes 0A and FF. An odd length or a bad digit gives an empty string,
// which AES_Decrypt then rejects by its size.
std::string FromHex(std::string_view hex) {
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string bytes;
  if (hex.size() % 2) return {};
  for (size_t i = 0; i < hex.size(); i += 2) {
    const int high = digit(hex[i]);
    const int low = digit(hex[i + 1]);
    if (high < 0 || low < 0) return {};
    bytes.push_back(static_cast<char>(high * 16 + low));
  }
  return bytes;
}

}  // namespace

std::string GlobalKey::GetMidiKey() { return Settings::String("content.passPhrase"); }

std::string GlobalKey::GetMidiSalt() { return FromHex(Settings::String("content.salt")); }

std::string CryptoHelper::DeCryptContentFile(std::string_view bytesToBeDecrypted) {
  return AES_Decrypt(bytesToBeDecrypted, crypto::Sha256(GlobalKey::GetMidiKey()));
}

std::string CryptoHelper::AES_Decrypt(std::string_view bytesToBeDecrypted,
                                      std::string_view passwordBytes) {
  const std::string salt = GlobalKey::GetMidiSalt();
  if (salt.size() != kSaltBytes) throw crypto::Error("The content salt is not eight bytes");
  // One derivation yields 48 bytes: 0 to 31 are the key and 32 to 47 the IV. Changing the
  // iterations or the split makes existing content undecryptable.
  const std::string material =
      crypto::Pbkdf2Sha1(passwordBytes, salt, kIterations, kKeyBytes + kIvBytes);
  return crypto::AesCbcDecrypt(bytesToBeDecrypted, std::string_view(material).substr(0, kKeyBytes),
                               std::string_view(material).substr(kKeyBytes, kIvBytes));
}

}  // namespace lumo
