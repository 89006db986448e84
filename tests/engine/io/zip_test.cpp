#include "engine/io/zip.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace lumo {
namespace {

TEST(Zip, UnpacksWhatWasPacked) {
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
  flipped[34] ^= 0x10;
  for (const std::string& bad :
       {std::string(), std::string("not a zip"), good.substr(0, 50), flipped,
        ZipArchive::Pack({{"../up", "x"}}), ZipArchive::Pack({{"/root", "x"}})}) {
    EXPECT_THROW(ZipArchive{bad}, ZipError) << bad.size();
  }
  EXPECT_NO_THROW(ZipArchive(good, 1200));
  EXPECT_THROW(ZipArchive(good, 1199), ZipError);
}

}  // namespace
}  // namespace lumo
