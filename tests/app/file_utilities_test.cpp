#include "app/file_utilities.h"

#include <gmock/gmock.h>

#include "app/encryption.h"
#include "engine/io/paths.h"
#include "engine/io/settings.h"
#include "support/bare_scene.h"
#include "support/temp_dir.h"

namespace lumo {
namespace {

using testing::ElementsAre;

struct DataFiles : testing::Test {
  DataFiles() { Paths::SetData(folder / "data"); }

  TempDir folder;
  BareScene scene;
};

TEST_F(DataFiles, AreSavedListedAndReplacedWithTheirFolder) {
  const std::string path = FileUtilities::SaveTextFile({"one\r", "", "three"}, "sub/lines");
  EXPECT_THAT(FileUtilities::LoadTextFile(path, true), ElementsAre("one", "", "three"));
  EXPECT_TRUE(FileUtilities::CreateDirectory("sub"));
  EXPECT_THAT(FileUtilities::GetFiles("sub"), ElementsAre(path));
  EXPECT_TRUE(FileUtilities::CreateDirectory("sub", true));
  EXPECT_FALSE(FileUtilities::DeleteFile("sub/lines"));
  EXPECT_TRUE(FileUtilities::LoadTextFile("sub/lines").empty());
}

TEST_F(DataFiles, ANameCannotReachOutsideOrWipeTheDataFolder) {
  const std::string outside = folder.Write("outside", "theirs");
  FileUtilities::SaveFile("mine", "kept");
  for (const std::string& name :
       {std::string("../outside"), outside, std::string("."), std::string()}) {
    EXPECT_EQ(FileUtilities::LoadFile(name), "");
    EXPECT_EQ(FileUtilities::SaveFile("mine", name), "");
    EXPECT_FALSE(FileUtilities::DeleteFile(name));
    EXPECT_FALSE(FileUtilities::CreateDirectory(name, true));
  }
  EXPECT_EQ(folder.Read("outside"), "theirs");
  EXPECT_EQ(FileUtilities::LoadFile("kept"), "mine");
}

TEST_F(DataFiles, EncodingTakesItsKeyFromTheSettings) {
  Settings::Override("encryption.gameKey", "tester");
  const std::string encoded = FileUtilities::EncodeData("text");
  EXPECT_EQ(Encryption::Decrypt(encoded, "tester"), "text");
  EXPECT_EQ(FileUtilities::DecodeData(encoded), "text");
  EXPECT_EQ(FileUtilities::DecodeData("text"), "text");
}

}  // namespace
}  // namespace lumo
