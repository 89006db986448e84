#include "app/encryption.h"

#include <gmock/gmock.h>

#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace lumo {
namespace {

TEST(Encryption, AgreesWithTheOpensslCommand) {
  const TempDir folder;
  for (const auto& [pass, key] : {std::pair{"lamp", "6c616d70000000000000000000000000"},
                                  {"0123456789abcdefBEYOND", "30313233343536373839616263646566"}}) {
    for (const char* text : {"", "sixteen letters!", "Đêm hội, a night of lanterns"}) {
      const std::string command =
          fmt::format("openssl enc -aes-128-cbc -K {0} -iv {0} -a -A -in '{1}' -out '{1}.out'", key,
                      folder.Write("text", text).string());
      ASSERT_EQ(std::system(command.c_str()), 0);
      const std::string expected(text::Trim(folder.Read("text.out")));
      EXPECT_EQ(Encryption::Encrypt(text, pass), expected);
      EXPECT_EQ(Encryption::Decrypt(expected, pass), text);
    }
  }
}

TEST(Encryption, DecryptReportsOnceAndTrueOnlyOnSuccess) {
  const LogCapture log;
  std::vector<bool> results;
  const auto keep = [&](bool result) { results.push_back(result); };
  const std::string cipher = Encryption::Encrypt("text", "lamp");
  EXPECT_EQ(Encryption::Decrypt(cipher, "lamp", keep), "text");
  EXPECT_EQ(Encryption::Decrypt(cipher, "wrong", keep), "");
  EXPECT_EQ(Encryption::Decrypt("not base64!", "lamp", keep), "");
  EXPECT_THAT(results, testing::ElementsAre(true, false, false));
  EXPECT_EQ(log.Count("Decode Exception: "), 2);
}

TEST(Encryption, AChecksumMustMatch) {
  std::string text;
  EXPECT_TRUE(
      Encryption::DecryptWithChecksum(Encryption::EncryptWithChecksum("a,b", "p"), "p", text));
  EXPECT_EQ(text, "a,b");
  for (const std::string& forged :
       {std::string(",a"), std::string("a"), Encryption::GetMD5Hash("a") + ",b"}) {
    EXPECT_FALSE(Encryption::DecryptWithChecksum(Encryption::Encrypt(forged, "p"), "p", text));
  }
}

}  // namespace
}  // namespace lumo
