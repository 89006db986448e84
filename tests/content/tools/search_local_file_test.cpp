/*
 * Checks three forms of a search for local files, by extension, by pattern, and by pattern with
 * system folders left out, on a small tree of eleven files. The fixture builds the tree and makes
 * it the process's current folder, where a search off Android starts. The Android tests move that
 * start, through a registered Java answer or by setting the root field. Found paths are compared
 * relative to the current folder, so the temporary folder's own name never matters.
 */
#include <gmock/gmock.h>

#include "content/tools/search_local_file_base.h"
#include "engine/host/application.h"
#include "services/android_classes.h"
#include "support/bare_scene.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace lumo {
namespace {

namespace fs = std::filesystem;
using testing::UnorderedElementsAre;

/// Searches from a folder of its own, as the current folder, which is the root off Android.
struct LocalSearch : testing::Test {
  LocalSearch() {
    // Set afresh for each test, since two of them switch to Android and do not switch back.
    Application::SetPlatform(Platform::Other);
    for (const char* file : {"a.MP3", "b.wav", "c.ogg", "Music/track10.mp3", "Music/track2.mp3",
                             "Music/Live Set.mp3", "Music/deep/studio.mp3", "Android/data.mp3",
                             ".thumbnails/t.mp3", "com.example/x.mp3", "_backup/old.mp3"})
      folder.Write(file, "x");
    fs::current_path(folder.Path());
  }
  // The body runs before the members are destroyed, so the process has left the temporary folder
  // by the time `folder` goes.
  ~LocalSearch() override { fs::current_path(previous); }

  /// The found files, relative to the folder.
  static std::vector<std::string> Relative(const std::vector<std::string>& files) {
    std::vector<std::string> names;
    for (const std::string& file : files)
      names.push_back(fs::relative(file, fs::current_path()).string());
    return names;
  }

  // Read before the constructor's body changes the current folder, so it holds the one to return
  // to.
  fs::path previous = fs::current_path();
  TempDir folder;
  BareScene scene;
  SearchLocalFileBase& search = scene.Add<SearchLocalFileBase>();
};

// Extensions match whatever their case, so "mp3" finds "a.MP3". This form also enters folders such
// as "Android" and ".thumbnails".
TEST_F(LocalSearch, FindsFilesByExtensionAndNameFilter) {
  EXPECT_THAT(
      Relative(search.SearchAllLocalFilesWithExtention({"mp3", "wav"})),
      UnorderedElementsAre("a.MP3", "b.wav", "Music/track10.mp3", "Music/track2.mp3",
                           "Music/Live Set.mp3", "Music/deep/studio.mp3", "Android/data.mp3",
                           ".thumbnails/t.mp3", "com.example/x.mp3", "_backup/old.mp3"));
  // The filter ignores case as well: "live" finds "Live Set.mp3". It stays in force until it is
  // replaced, hence the empty one further down.
  search.SetSearchFilter("live");
  EXPECT_THAT(Relative(search.SearchAllLocalFilesWithExtention({"mp3"})),
              UnorderedElementsAre("Music/Live Set.mp3"));
  search.SetSearchFilter("");
  // No extensions means no limit, so all eleven files come back, "c.ogg" included.
  EXPECT_EQ(search.SearchAllLocalFilesWithExtention({}).size(), 11u);

  // Called on its own, this check does tell "MP3" from "mp3", unlike the search above.
  search._fileExtensions = {"mp3"};
  EXPECT_TRUE(search.CompatibleFileExtension("x/a.mp3"));
  EXPECT_FALSE(search.CompatibleFileExtension("x/a.MP3"));
}

TEST_F(LocalSearch, PatternSearchesSkipSystemFoldersAndSortNaturally) {
  // Natural order reads the digits as a number, so 2 comes before 10; plain text order would put
  // "track10" first.
  EXPECT_THAT(Relative(search.SearchAllLocalFilesWithExtention3("track*.mp3")),
              testing::ElementsAre("Music/track2.mp3", "Music/track10.mp3"));
  // Four of the nine MP3s are left out: those under "Android", ".thumbnails", "com.example" and
  // "_backup". The second form, below, returns all nine.
  EXPECT_THAT(Relative(search.SearchAllLocalFilesWithExtention3("*.mp3")),
              UnorderedElementsAre("a.MP3", "Music/track10.mp3", "Music/track2.mp3",
                                   "Music/Live Set.mp3", "Music/deep/studio.mp3"));
  EXPECT_EQ(search.SearchAllLocalFilesWithExtention2("*.mp3").size(), 9u);
  EXPECT_THAT(Relative(search.SearchAllLocalFilesWithExtention2("?.wav")),
              testing::ElementsAre("b.wav"));
  EXPECT_TRUE(search.SearchAllLocalFilesWithExtention3("*.flac").empty());
  // Each walk starts afresh, so a second one finds the same files again.
  for (int walk = 1; walk <= 2; ++walk) {
    // A walk adds to `filesList` without clearing it, so one match per walk gives a size of 1 and
    // then 2.
    search.SearchLocalFileWithPath2(fs::current_path().string(), "b.wav", true);
    EXPECT_EQ(search.filesList.size(), static_cast<size_t>(walk));
  }

  // A pattern has to cover the whole name, which is why an empty one does not match "a". A star
  // may also stand for nothing: in "a*c*" against "abc" the first takes "b" and the second is left
  // empty.
  for (auto [name, pattern, matches] : {std::tuple{"Song.MP3", "*.mp3", true},
                                        {"song.mp3", "s?ng.*", true},
                                        {"song.mp3", "*.ogg", false},
                                        {"abc", "a*c*", true},
                                        {"", "*", true},
                                        {"a", "", false}})
    EXPECT_EQ(SearchLocalFileBase::MatchesPattern(name, pattern), matches) << name << pattern;
}

TEST_F(LocalSearch, ALinkBackUpTheTreeIsWalkedOnce) {
  // The link makes the root a descendant of itself. Followed without a check, it would find
  // "b.wav" again as "Music/loop/b.wav", then deeper still, so a count of 1 shows that the walk
  // stops.
  fs::create_directory_symlink(folder.Path(), folder / "Music/loop");
  EXPECT_EQ(search.SearchAllLocalFilesWithExtention({"wav"}).size(), 1u);
  EXPECT_EQ(search.SearchAllLocalFilesWithExtention2("b.wav").size(), 1u);
  EXPECT_EQ(search.SearchAllLocalFilesWithExtention3("b.wav").size(), 1u);
}

TEST_F(LocalSearch, OnAndroidItSearchesFromTheExternalStorageFolder) {
  Application::SetPlatform(Platform::Android);
  LogCapture log;
  // Nothing is registered to answer the Java call yet, so the error is logged and the root falls
  // back to the current folder.
  search.SetupAndroidVariables();
  EXPECT_EQ(search._rootAndroidPath, fs::current_path().string());
  EXPECT_EQ(log.Count("Error fetching native Android external storage dir: "), 1);

  const std::string music = (folder / "Music").string();
  AndroidClasses::Current().Register("android.os.Environment", "getExternalStorageDirectory",
                                     [music](const Json::Array&) { return Json(music); });
  // A second setup replaces the fallback with the registered answer, and "a.MP3", which lies
  // outside "Music", is no longer found.
  search.SetupAndroidVariables();
  EXPECT_THAT(Relative(search.SearchAllLocalFilesWithExtention3("*.mp3")),
              testing::ElementsAre("Music/Live Set.mp3", "Music/deep/studio.mp3",
                                   "Music/track2.mp3", "Music/track10.mp3"));
}

TEST_F(LocalSearch, KnowsTheTopOfTheTree) {
  EXPECT_TRUE(search.IsTopLevelReached("/"));
  EXPECT_FALSE(search.IsTopLevelReached(folder.Path().string()));
  EXPECT_EQ(search.GetAndroidExternalFilesDir(), "");

  // On Android the top is the storage folder's own level.
  Application::SetPlatform(Platform::Android);
  // "Video" would sit beside "Music", on the same level, and so counts as the top. "Music/deep"
  // lies one level below and does not.
  search._rootAndroidPath = (folder / "Music").string();
  EXPECT_TRUE(search.IsTopLevelReached((folder / "Video").string()));
  EXPECT_FALSE(search.IsTopLevelReached((folder / "Music/deep").string()));
}

}  // namespace
}  // namespace lumo
