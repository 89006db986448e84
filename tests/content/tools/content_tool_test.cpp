/*
 * Checks the content tool against a folder on disk: `data/drive/songs` under a temporary folder
 * plays the part of the drive folder whose id is "songs". A test writes files there, lists them
 * and then asks for them by name. Answers come through callbacks, often only as the scene steps,
 * so the tests step until a flag or an optional is filled. The later tests go one level up, to the
 * sound-effect loader and to the manager that replaces the song table.
 */
#include <gmock/gmock.h>

#include "app/download_file_util.h"
#include "app/internet_connection_handler.h"
#include "app/message_bus.h"
#include "app/t_system.h"
#include "content/config_manager.h"
#include "content/game_play_utilities.h"
#include "content/tools/content_tool_manager.h"
#include "content/tools/google_drive_content.h"
#include "engine/io/paths.h"
#include "engine/io/settings.h"
#include "engine/io/zip.h"
#include "scene/table_setup.h"
#include "services/cloud_drive.h"
#include "support/log_capture.h"
#include "support/sounds.h"
#include "support/step_until.h"
#include "support/temp_dir.h"

namespace lumo {
namespace {

using testing::ElementsAre;

std::vector<std::string> Names(const std::vector<DriveFile>& files) {
  std::vector<std::string> names;
  for (const DriveFile& file : files) names.push_back(file.name);
  return names;
}

// The members are built in the order they are declared, before the constructor's body runs.
// `scene` therefore has to stand above `drive`, whose initialiser adds the component to it. The
// connection and download components join afterwards, before anything is listed.
struct ContentToolThreaded : testing::Test {
  ContentToolThreaded() {
    Paths::SetData(folder / "data");
    scene.Add<InternetConnectionHandler>();
    scene.Add<DownloadFileUtil>();
    drive.folderID = "songs";
  }
  // The directory name here and `folderID` have to stay the same word, since the drive finds the
  // folder by that id.
  void Put(const std::string& name, std::string_view bytes) {
    folder.Write("data/drive/songs/" + name, bytes);
  }
  // `songs` is replaced, not added to, so a test that lists again sees the newest answer alone. A
  // wait that runs out ends this helper only, and the calling test goes on.
  void List() {
    bool listed = false;
    drive.LoadFilesFromGoogleDrive([&](const std::vector<SongDataData>& found) {
      songs = found;
      listed = true;
    });
    ASSERT_TRUE(StepUntil(scene, [&] { return listed; }));
  }
  // The optional tells a missing answer from an empty one. A failed lookup answers "", so silence
  // needs a text that no test expects.
  std::string Csv(const std::string& name) {
    std::optional<std::string> text;
    drive.GetCSVFileFromName(name, [&](const std::string& got) { text = got; });
    EXPECT_TRUE(StepUntil(scene, [&] { return text.has_value(); }));
    return text.value_or("never answered");
  }

  TempDir folder;
  BareScene scene;
  LogCapture log;
  GoogleDriveContent& drive = scene.Add<GoogleDriveContent>();
  std::vector<SongDataData> songs;
};

TEST_F(ContentToolThreaded, SortsAFolderByKindAndFetchesByName) {
  Put("Song A.sheet", "from the sheet");
  Put("Song A.csv", "from the text");
  Put("Song B.csv", "only text");
  Put("beat.mp3", "not really audio");
  Put("tune.mid", "MThd");
  Put("Song A.zip", ZipArchive::Pack({{"hit.wav", WavOf(*SteadyClip(0.5f, 0.1f))}}));
  List();

  // The spreadsheet loses its ending in its list; the text, audio and archive entries keep theirs.
  EXPECT_THAT(Names(drive.spreadSheetFileList), ElementsAre("Song A"));
  EXPECT_THAT(Names(drive.csvFileList), ElementsAre("Song A.csv", "Song B.csv"));
  EXPECT_THAT(Names(drive.mp3FileList), ElementsAre("beat.mp3"));
  EXPECT_THAT(Names(drive.sfxZipFileList), ElementsAre("Song A.zip"));
  // The full list holds all six files, including the MIDI file, which none of the four lists above
  // holds.
  EXPECT_EQ(drive.fileList.size(), 6u);
  EXPECT_EQ(log.Count("File tune.mid audio/midi"), 1);
  // Six files give one song record, the MP3's. Its links are marker words, not paths.
  ASSERT_EQ(songs.size(), 1u);
  EXPECT_EQ(songs[0].songName, "beat.mp3");
  EXPECT_EQ(songs[0].linkMP3, "googleDriveContent");
  EXPECT_EQ(songs[0].linkMidi, "csv");
  EXPECT_EQ(songs[0].qrdID, -1);
  EXPECT_EQ(songs[0].SpeedMC, 100);

  // The spreadsheet wins over the text file of the same name; names are exact.
  EXPECT_EQ(Csv("Song A"), "from the sheet");
  EXPECT_EQ(Csv("Song B"), "only text");
  EXPECT_EQ(Csv("song b"), "");
  EXPECT_EQ(log.Count("File name song b does not contain on drive folder"), 1);

  std::shared_ptr<const std::string> archive;
  bool answered = false;
  drive.GetZipSFXFromName("Song A", [&](std::shared_ptr<const std::string> bytes) {
    archive = bytes;
    answered = true;
  });
  ASSERT_TRUE(StepUntil(scene, [&] { return answered; }));
  ASSERT_TRUE(archive);
  EXPECT_TRUE(ZipArchive(*archive).Find("hit.wav"));
  // Back to false, or the first answer would satisfy the check below. `archive` still holds the
  // bytes of "Song A", so it ends up null only if the second callback overwrites it.
  answered = false;
  drive.GetZipSFXFromName("Song B", [&](std::shared_ptr<const std::string> bytes) {
    archive = bytes;
    answered = true;
  });
  // No step comes between the request and this check: a name without an archive is answered inside
  // the call itself.
  EXPECT_TRUE(answered);
  EXPECT_FALSE(archive);
}

TEST_F(ContentToolThreaded, FetchesAudioAsAClip) {
  // Clips are told apart by their content, whatever the name says.
  Put("tone.mp3", WavOf(*SteadyClip(0.5f, 0.25f)));
  List();
  // There are two levels of empty here: the optional says whether an answer came, and the pointer
  // inside it whether the answer brought a clip.
  std::optional<AudioClipPtr> clip;
  drive.GetMp3FromName("tone.mp3", [&](AudioClipPtr got) { clip = got; });
  ASSERT_TRUE(StepUntil(scene, [&] { return clip.has_value(); }));
  ASSERT_TRUE(*clip);
  EXPECT_FLOAT_EQ((*clip)->Length(), 0.25f);
  EXPECT_EQ(log.Count("Parse audioclip done 0.25"), 1);
  // The fetched bytes also land in the data folder, as "bytes.mp3" and not under the song's own
  // name.
  EXPECT_TRUE(std::filesystem::exists(folder / "data/bytes.mp3"));
}

TEST_F(ContentToolThreaded, FailedRequestsAnswerWithTheEmptyResult) {
  Put("gone.csv", "soon deleted");
  Put("gone.mp3", "soon deleted");
  List();
  // The files go only after the listing, so their names have been listed and it is the fetch that
  // finds nothing.
  std::filesystem::remove(folder / "data/drive/songs/gone.csv");
  std::filesystem::remove(folder / "data/drive/songs/gone.mp3");
  EXPECT_EQ(Csv("gone"), "");

  std::optional<AudioClipPtr> clip;
  drive.GetMp3FromName("gone.mp3", [&](AudioClipPtr got) { clip = got; });
  ASSERT_TRUE(StepUntil(scene, [&] { return clip.has_value(); }));
  EXPECT_EQ(*clip, nullptr);

  // A folder id cannot reach outside the drive, nor change the query that names it.
  for (const std::string id : {"../data", "songs') or ('x", "/etc"}) {
    drive.folderID = id;
    List();
    EXPECT_TRUE(songs.empty()) << id;
    EXPECT_TRUE(drive.fileList.empty()) << id;
  }
  // A quote and a backslash both mean something inside a query, so an id that holds them has to
  // come back unchanged from `ParentQuery` and `ParentOf`. A query that names two parents has no
  // single id to give and yields nothing.
  EXPECT_EQ(CloudDrive::ParentOf(CloudDrive::ParentQuery("a'b\\c")), "a'b\\c");
  EXPECT_EQ(CloudDrive::ParentOf("('a' in parents) or ('b' in parents)"), std::nullopt);
}

TEST_F(ContentToolThreaded, TheSoundEffectLoaderTakesTheDrivesArchiveOfTheSessionsSong) {
  // Two archives with different sounds, so that the clip's name tells which one was opened.
  Put("Night Run.zip", ZipArchive::Pack({{"clap.wav", WavOf(*SteadyClip(0.5f, 0.1f))}}));
  Put("Day Walk.zip", ZipArchive::Pack({{"snare.wav", WavOf(*SteadyClip(0.5f, 0.1f))}}));
  List();
  // Its start would open the loading screen, which this scene does not have.
  auto& system = scene.Add<TSystem>([](TSystem& added) {
    added.SetEnabled(false);
    // The song's name ends in ".mp3" and the archive's in ".zip"; "Night Run" is the part that has
    // to match.
    added.sessionSongData.songName = "Night Run.mp3";
  });
  auto& tool = scene.Add<ContentToolManager>();
  tool.isUseGoogleDrive = true;
  // The archive is the session's song's, whatever record the caller passes.
  SongDataData other;
  other.songName = "Day Walk.mp3";
  std::vector<std::string> clips;
  // Null clips are left out of the list, so the waits count loaded sounds only. A clip goes by its
  // entry's name without the ending, "clap.wav" as "clap".
  GamePlayUtilities::LoadSFX(other, [&](std::shared_ptr<AudioClip> clip, const std::string& name) {
    if (clip) clips.push_back(name);
  });
  ASSERT_TRUE(StepUntil(scene, [&] { return !clips.empty(); }));
  EXPECT_THAT(clips, ElementsAre("clap"));

  // A song with no archive on the drive gets the effects that the game ships.
  system.sessionSongData.songName = "Unlisted.mp3";
  // Emptied, or the "clap" from before would count towards the five.
  clips.clear();
  GamePlayUtilities::LoadSFX(other, [&](std::shared_ptr<AudioClip> clip, const std::string& name) {
    if (clip) clips.push_back(name);
  });
  ASSERT_TRUE(StepUntil(scene, [&] { return clips.size() == 5; }));
  EXPECT_THAT(clips, testing::UnorderedElementsAre("cancel", "click_button", "confirm", "miss_note",
                                                   "strong_note"));
}

TEST_F(ContentToolThreaded, TheManagerSwapsTheSongTableOnlyForOneWithRecords) {
  auto& configs = scene.Add<ConfigManager>();
  // The shipped table is kept by pointer. The checks compare addresses, which tells a swapped
  // table from one that was changed in place.
  const auto shipped = std::make_shared<SongDataCollection>();
  configs.listCofData = {{.config = shipped}};
  scene.Add<MessageBus>();
  scene.Frame();
  int announced = 0;
  MessageBus::Instance()->Subscribe(MessageBusType::UPDATE_CONTENT_TOOL_CONFIG, &drive,
                                    [&](const Message&) { ++announced; });
  auto& tool = scene.Add<ContentToolManager>();

  // The first two lines are headings, so this text holds no records. It is refused, the old table
  // stays and the log says why.
  EXPECT_FALSE(tool.SetData("header\ntypes\n"));
  EXPECT_EQ(configs.GetConfig<SongDataCollection>(), shipped.get());
  EXPECT_EQ(log.Count("has no records"), 1);

  // Three named cells and nineteen fillers make a row of 22. The first is the id that
  // `GetSongNameByID` looks up, the third the song's name.
  std::string row = "7,0,Night Run";
  for (int i = 0; i < 19; ++i) row += ",1";
  EXPECT_TRUE(tool.SetData("header\ntypes\n" + row + "\n"));
  // Lets the scene run before the count is read, so that a second announcement sent a little later
  // would show.
  scene.Step(0.1);
  const SongDataCollection* table = configs.GetConfig<SongDataCollection>();
  ASSERT_NE(table, shipped.get());
  EXPECT_EQ(table->GetSongNameByID(7), "Night Run");
  EXPECT_EQ(announced, 1);
}

TEST(ContentToolSceneThreaded, TheGameCarriesTheToolIdleUnlessItsSettingsEnableIt) {
  const TempDir folder;
  std::string row = "7,0,Night Run";
  for (int i = 0; i < 19; ++i) row += ",1";
  folder.Write("songs.csv", "header\ntypes\n" + row + "\n");
  for (const bool enabled : {false, true}) {
    BareScene scene;
    Paths::SetData(folder / "data");
    Settings::Override("contentTool.isEnableContentTool", enabled);
    // A file URL lets the tool's own download run against the disk.
    Settings::Override("contentTool.contentURL", "file://" + (folder / "songs.csv").string());
    Settings::Override("contentTool.folderID", "songs");
    scene.Add<InternetConnectionHandler>();
    scene.Add<DownloadFileUtil>();
    // The settings have to be in place before this call: the folder id is checked right after it,
    // with no frame in between.
    AddConfigManager(Scene::Current().AddRoot("ConfigManager"));
    const Ref<ConfigManagerBase> configs = ConfigManager::instance();
    const SongDataCollection* shipped = configs->GetConfig<SongDataCollection>();
    EXPECT_EQ(GoogleDriveContent::Instance()->folderID, "songs");

    // There is no message bus in the scene, and the table is swapped all the same.
    if (enabled) {
      ASSERT_TRUE(
          StepUntil(scene, [&] { return configs->GetConfig<SongDataCollection>() != shipped; }));
      EXPECT_EQ(configs->GetConfig<SongDataCollection>()->GetSongNameByID(7), "Night Run");
    } else {
      // An idle tool gets a whole second, so that a late swap would still be noticed.
      scene.Step(1);
      EXPECT_EQ(configs->GetConfig<SongDataCollection>(), shipped);
    }
  }
}

}  // namespace
}  // namespace lumo
