// Text encryption under a pass string: AES-128 in CBC mode, written as Base64.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace lumo {

class Encryption {
 public:
  /// Hears once whether the operation succeeded.
  using ResultAction = std::function<void(bool)>;
  struct Cipher {
    std::string key;
    std::string iv;
  };

  /// The key is the pass cut or zero-filled to 16 bytes, and the IV equals the key.
  static Cipher GetRijndaelManaged(std::string_view pass);

  /// Takes text or bytes.
  static std::string Encrypt(std::string_view plain, std::string_view pass,
                             const ResultAction& onResult = {});
  /// Empty on failure.
  static std::string Decrypt(std::string_view base64, std::string_view pass,
                             const ResultAction& onResult = {});

  static std::string EncryptNetworkMessage(std::string_view text, std::string_view pass);
  static std::string DecryptNetworkMessage(std::string_view base64, std::string_view pass);

  /// 32 upper-case hexadecimal digits.
  static std::string GetMD5Hash(std::string_view bytes);
  static std::string EncryptWithChecksum(std::string_view text, std::string_view pass);
  /// Sets `text` only when the checksum holds.
  static bool DecryptWithChecksum(std::string_view base64, std::string_view pass,
                                  std::string& text);
};

}  // namespace lumo
