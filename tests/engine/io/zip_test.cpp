/*
 * Packs small archives in memory, checks that they unpack to the same files, and checks that
 * damaged, escaping or oversized ones throw ZipError.
 */
#include "engine/io/zip.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace lumo {
namespace {

TEST(Zip, UnpacksWhatWasPacked) {
  // Covers an empty file, a name inside a folder that extraction has to create, and a long run
  // that packs small.
  const ZipArchive::Files files{{"a.txt", "one"}, {"empty", ""}, {"in/b", std::string(99999, 'b')}};
  const ZipArchive archive(ZipArchive::Pack(files));
  EXPECT_EQ(archive.Entries(), files);

  const TempDir folder;
  archive.ExtractTo(folder / "out");
  EXPECT_EQ(folder.Read("out/in/b"), files.at("in/b"));
}

TEST(Zip, RefusesDamageEscapesAndBombs) {
  const std::string good =
      ZipArchive::Pack({{"a", std::string(600, 'a')}, {"b", std::string(600, 'b')}});
  std::string flipped = good;
  // The fixed local header takes 30 bytes and the name "a" one more, so this bit lies beyond both.
  flipped[34] ^= 0x10;
  // Deflate64 (method 9), which some archivers choose for large files, is not read.
  std::string deflate64 = good;
  // The method is stored twice, at offset 8 of the local header and 10 of the central one. Both
  // are changed so that they agree.
  for (size_t at = 0; (at = deflate64.find("PK\x03\x04", at)) != std::string::npos; at += 4)
    deflate64[at + 8] = 9;
  for (size_t at = 0; (at = deflate64.find("PK\x01\x02", at)) != std::string::npos; at += 4)
    deflate64[at + 10] = 9;
  for (const std::string& bad :
       {std::string(), std::string("not a zip"), good.substr(0, 50), flipped, deflate64,
        ZipArchive::Pack({{"../up", "x"}}), ZipArchive::Pack({{"/root", "x"}})}) {
    EXPECT_THROW(ZipArchive{bad}, ZipError) << bad.size();
  }
  // The two files unpack to 600 + 600 = 1200 bytes, so a limit equal to the total passes and one
  // byte less throws.
  EXPECT_NO_THROW(ZipArchive(good, 1200));
  EXPECT_THROW(ZipArchive(good, 1199), ZipError);
}

}  // namespace
}  // namespace lumo
