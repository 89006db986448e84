#include "app/encryption.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/io/crypto.h"

namespace lumo {

namespace {

constexpr size_t kKeyBytes = 16;

std::optional<std::string> TryDecrypt(std::string_view base64, std::string_view pass,
                                      LogLevel level, std::string_view logPrefix) try {
  const auto [key, iv] = Encryption::GetRijndaelManaged(pass);
  return crypto::AesCbcDecrypt(crypto::Base64Decode(base64), key, iv);
} catch (const crypto::Error& error) {
  Log::Write(level, fmt::format("{}{}", logPrefix, error.what()));
  return std::nullopt;
}

}  // namespace

Encryption::Cipher Encryption::GetRijndaelManaged(std::string_view pass) {
  std::string key(pass);
  key.resize(kKeyBytes, '\0');
  return {key, key};
}

std::string Encryption::Encrypt(std::string_view plain, std::string_view pass,
                                const ResultAction& onResult) {
  const auto [key, iv] = GetRijndaelManaged(pass);
  std::string base64 = crypto::Base64Encode(crypto::AesCbcEncrypt(plain, key, iv));
  if (onResult) onResult(true);
  return base64;
}

std::string Encryption::Decrypt(std::string_view base64, std::string_view pass,
                                const ResultAction& onResult) {
  const auto text = TryDecrypt(base64, pass, LogLevel::Warning, "Decode Exception: ");
  if (onResult) onResult(text.has_value());
  return text.value_or("");
}

std::string Encryption::EncryptNetworkMessage(std::string_view text, std::string_view pass) {
  return Encrypt(text, pass);
}

std::string Encryption::DecryptNetworkMessage(std::string_view base64, std::string_view pass) {
  return TryDecrypt(base64, pass, LogLevel::Error, "Decode Exception:").value_or("");
}

std::string Encryption::GetMD5Hash(std::string_view bytes) {
  return crypto::Hex(crypto::Md5(bytes));
}

std::string Encryption::EncryptWithChecksum(std::string_view text, std::string_view pass) {
  return Encrypt(fmt::format("{},{}", GetMD5Hash(text), text), pass);
}

bool Encryption::DecryptWithChecksum(std::string_view base64, std::string_view pass,
                                     std::string& text) {
  const std::string plain = Decrypt(base64, pass);
  const size_t comma = plain.find(',');
  if (comma == std::string::npos) return false;
  std::string body = plain.substr(comma + 1);
  if (plain.substr(0, comma) != GetMD5Hash(body)) return false;
  text = std::move(body);
  return true;
}

}  // namespace lumo
