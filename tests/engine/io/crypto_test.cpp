/*
 * Compares hashes, key derivation, a checksum and AES with known results, and checks that Base64
 * and AES refuse malformed input.
 */
#include "engine/io/crypto.h"

#include <gtest/gtest.h>

namespace lumo::crypto {
namespace {

TEST(Crypto, MatchesThePublishedVectors) {
  EXPECT_EQ(Hex(Md5("abc")), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(Hex(Sha256("abc")), "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
  EXPECT_EQ(Hex(Pbkdf2Sha1("password", "salt", 2, 20)), "EA2AE9D11CA3B1BD03FC1E171440BBAFDAC4A33C");
  EXPECT_EQ(Crc32("123456789"), 0xCBF43926);

  const std::string block(16, '\0');
  const std::string key(32, '\0');
  const std::string cipher = AesCbcEncrypt(block, key, block);
  EXPECT_EQ(Hex(cipher.substr(0, 16)), "DC95C078A2408989AD48A21492842087");
  EXPECT_EQ(AesCbcDecrypt(cipher, key, block), block);
  // Without its first byte the cipher text is no longer a multiple of the 16-byte block. The key
  // below fails because AES takes keys of 16, 24 or 32 bytes.
  EXPECT_THROW(AesCbcDecrypt(cipher.substr(1), key, block), Error);
  EXPECT_THROW(AesCbcEncrypt(block, "short", block), Error);
}

TEST(Crypto, Base64IsStrictExceptAboutWhiteSpace) {
  for (auto [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
    EXPECT_EQ(Base64Encode(bytes), text);
    EXPECT_EQ(Base64Decode(text), bytes);
  }
  EXPECT_EQ(Base64Decode(" Zm\r\n8=\n"), "fo");
  // In turn: missing padding, one digit before the padding, padding alone, data after the padding,
  // and a character outside the alphabet.
  for (const char* bad : {"Zg", "Z===", "====", "Zg==Zg==", "Zm9*"}) {
    EXPECT_THROW(Base64Decode(bad), Error) << bad;
  }
}

}  // namespace
}  // namespace lumo::crypto
