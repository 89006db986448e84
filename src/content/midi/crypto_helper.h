// Decrypts the song content: AES-256 in CBC mode under a key and IV drawn from the content pass
// phrase and salt of the settings.
#pragma once

#include <string>
#include <string_view>

namespace lumo {

class GlobalKey {
 public:
  /// The "content.passPhrase" setting.
  static std::string GetMidiKey();
  /// The "content.salt" setting: eight bytes, written as sixteen hexadecimal digits.
  static std::string GetMidiSalt();
};

class CryptoHelper {
 public:
  /// Decrypts under the content pass phrase. Throws crypto::Error on a wrong length or padding,
  /// or when the salt setting is not eight bytes.
  static std::string DeCryptContentFile(std::string_view bytesToBeDecrypted);
  /// The key is the first 32 bytes of PBKDF2 (HMAC-SHA1, 1000 rounds) over `passwordBytes` and
  /// the salt, and the IV the next 16.
  static std::string AES_Decrypt(std::string_view bytesToBeDecrypted,
                                 std::string_view passwordBytes);
};

}  // namespace lumo
