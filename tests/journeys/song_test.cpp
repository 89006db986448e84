/*
 * Plays whole songs through the game and checks what the player would see, hear and be paid. A
 * Song takes a chart and options and is then stepped frame by frame, while the tests press buttons
 * by object name and read the outcome from the game's own singletons and the saved record. Faults
 * go in through the options, where prepare edits the config tables that the load then reads. The
 * Song tests cover play, results, pauses and timing, and the Loading tests cover downloads, the
 * cache and failure notices. Tests named Threaded fetch from a local HTTP server and count its
 * hits.
 */
#include "support/song.h"

#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/gui/gui_manager.h"
#include "app/gui/gui_name.h"
#include "app/t_system.h"
#include "audio/sound_manager.h"
#include "content/config_manager.h"
#include "content/tables/song_table.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/io/assets.h"
#include "engine/io/files.h"
#include "engine/io/web_request.h"
#include "engine/io/zip.h"
#include "engine/ui/slider.h"
#include "gameplay/auto_detect_latency.h"
#include "gameplay/gameplay.h"
#include "gameplay/level_generator.h"
#include "gameplay/level_manager.h"
#include "gameplay/player.h"
#include "gameplay/tr_character_controller.h"
#include "gameplay/tr_vsync_anim.h"
#include "gameplay/ui_gameplay.h"
#include "screens/ui_end_game.h"
#include "screens/ui_loading.h"
#include "services/character_catalogue.h"
#include "support/http_server.h"
#include "support/log_capture.h"
#include "support/sounds.h"

namespace lumo {
namespace {

using enum LaneKey;
using namespace GUIName;

constexpr int kTutorial = LevelDataVXLCollection::kTutorialLevelId;

// Gives false when the time runs out, so the caller decides whether the test can go on (EXPECT) or
// not (ASSERT).
bool Reaches(Song& song, int screen, double seconds = 30) {
  return song.StepUntil([=] { return Song::IsShown(screen); }, seconds);
}

/// What a watched video leads to.
void Revive() {
  Gameplay::Instance()->OnContinueResult();
  // Hidden here so that a later wait for this screen can be met by nothing but a new loss.
  GUIManager::instance()->GetGUI<UIEndGame>(GUI_UIEndGameHandler)->Hide();
}

// Notes a quarter of a second apart that cycle through the four lanes: Steady(0, 8) runs from 0 to
// 1.75 and visits each lane twice.
std::vector<ChartNote> Steady(double from, int count) {
  std::vector<ChartNote> notes;
  for (int i = 0; i < count; ++i)
    notes.push_back(Tap(static_cast<LaneKey>(i % 4), from + i * 0.25));
  return notes;
}

// Casts away const to reach the table's own row, so an edit is seen by whatever reads the row
// afterwards. Make it in prepare, ahead of the load.
LevelDataVXLData& TutorialRow() {
  return const_cast<LevelDataVXLData&>(
      ConfigManager::Require<LevelDataVXLCollection>().GetTutorialLevel());
}

SongDataVXLData& TutorialSongRow() {
  return const_cast<SongDataVXLData&>(TutorialRow().GetSongData());
}

// The real audio and chart are played to the end, so the wait for the results is 60 seconds in
// place of the usual 30.
TEST(Song, TheShippedTutorialIsWonWithThreeStarsAndPaysOnce) {
  Song song({}, {.firstPlay = true,
                 .autoplay = true,
                 .audio = Assets::Bytes("streaming/songs/first_spark.mp3"),
                 .chart = Assets::Bytes("streaming/songs/first_spark.json")});
  ASSERT_TRUE(Reaches(song, GUI_UIEndGameHandler, 60));
  EXPECT_THAT(song.tiers, testing::Each(ScoreTier::SICK));
  song.Step(2);
  EXPECT_TRUE(Song::Shows("First Spark"));

  const auto results = GUIManager::instance()->GetGUI<UIEndGame>(GUI_UIEndGameHandler);
  const LevelManager& levels = *LevelManager::Instance();
  // The cast drops the fraction before the doubling: a product of 112.5 pays 224, not 225.
  // Doubling first would give a different sum.
  const auto prize = 2 * static_cast<int64_t>((levels.currentSongtime + 1) /
                                              levels.currentSongtime * levels.currentMoneyEarned);
  song.Click("EditorBinding_NoThanksResult");
  // A second way out of the same results, called directly after the first press. The prize must
  // still be paid once.
  results->EditorBinding_Home();
  EXPECT_TRUE(Reaches(song, GUI_UIMainMenuHandler));
  // With a prize of zero, the comparison with the coins would hold even if nothing were ever paid.
  EXPECT_GT(prize, 0);
  EXPECT_EQ(Song::Record().coin, prize);
  EXPECT_EQ(Song::Record().GetLevelStar(kTutorial), 3);
}

TEST(Song, ABattleResultPaysOnceWhileTheLobbyOpens) {
  Song song(Steady(0, 4), {.autoplay = true});
  LevelManager& levels = *LevelManager::Instance();
  // The song has been loaded as an ordinary level by now. Switching the mode before it ends is
  // what sends its results down the battle path.
  levels.currentLevelDetail->playMode = PlayMode::PvPMode;
  ASSERT_TRUE(Reaches(song, GUI_UIEndGameHandler));
  song.Step(2);
  const float progress = (levels.currentSongtime + 1) / levels.currentSongtime;
  const auto prize = 2 * static_cast<int64_t>(progress * levels.currentMoneyEarned);
  ASSERT_GT(prize, 0);

  // The lobby hides the results only once it has opened, so they can be pressed again meanwhile.
  const auto results = GUIManager::instance()->GetGUI<UIEndGame>(GUI_UIEndGameHandler);
  song.Click("EditorBinding_PvPContinue");
  results->EditorBinding_PvPContinue();
  EXPECT_EQ(Song::Record().coin, prize);
  ASSERT_TRUE(Reaches(song, GUI_UIPvPHandler));
  song.Step(1);
  EXPECT_FALSE(Song::IsShown(GUI_UIEndGameHandler));
  EXPECT_FALSE(Song::IsShown(GUI_UIMainMenuHandler));
  EXPECT_FALSE(Song::IsShown(GUI_UIGameplayHandler));
  // Checked again once the lobby is up, to catch a second payment that comes late, with the change
  // of screens.
  EXPECT_EQ(Song::Record().coin, prize);
}

// No note is tapped in either run. The first play still judges all 8 notes and wins, while a later
// play is lost at the fifth miss, so its list of tiers stops at 5.
TEST(Song, DoingNothingLosesExceptOnTheFirstPlay) {
  for (const bool firstPlay : {true, false}) {
    Song song(Steady(0, 8), {.firstPlay = firstPlay});
    ASSERT_TRUE(Reaches(song, GUI_UIEndGameHandler));
    EXPECT_EQ(Song::Shows("YOU WIN"), firstPlay);
    EXPECT_EQ(song.tiers.size(), firstPlay ? 8u : 5u);
    // What follows belongs to the lost run: the revive is declined, then the results, and the menu
    // comes up with nothing paid.
    if (firstPlay) continue;

    EXPECT_TRUE(Song::Shows("Continue (3)"));
    song.Step(5);
    song.Click("EditorBinding_NoThanksRevive");
    song.Step(2);
    song.Click("EditorBinding_NoThanksResult");
    EXPECT_TRUE(Reaches(song, GUI_UIMainMenuHandler));
    EXPECT_FALSE(Song::IsShown(GUI_UIGameplayHandler));
    EXPECT_EQ(Song::Record().coin, 0);
  }
}

TEST(Song, OffersSixRevivesAndThenOnlyHome) {
  // The song has to outlast seven losses, six revived and one final, so it gets 80 notes, which
  // last almost 20 seconds.
  Song song(Steady(0, 80));
  for (int offer = 0; offer < 6; ++offer) {
    ASSERT_TRUE(Reaches(song, GUI_UIEndGameHandler));
    ASSERT_TRUE(Song::Shows("Continue (3)")) << offer;
    Revive();
    // Each revive has to put the battle meter back to 5, or the next loss would come sooner than
    // the last.
    EXPECT_EQ(Song::Hud().battleProcess->Value(), 5);
    song.Step(0.5);
  }
  ASSERT_TRUE(Reaches(song, GUI_UIEndGameHandler));
  EXPECT_FALSE(Song::Shows("Continue (3)"));
  song.Step(2);
  song.Click("EditorBinding_Home");
  EXPECT_TRUE(Reaches(song, GUI_UIMainMenuHandler));
  // Revives carry on the same play, so seven losses still count as one level played.
  EXPECT_EQ(Song::Record().totalLevelsPlayed, 1);
}

TEST(Song, PauseResumesRestartsAndGoesHome) {
  Song song(Steady(0, 12));
  // Pauses, lets a second go by and then presses the given button. The clock is compared exactly,
  // because a stopped clock returns the very same value.
  const auto pauseAnd = [&](std::string_view choice) {
    song.Click("EditorBinding_PauseGame");
    const double pausedAt = Song::Clock();
    song.Step(1);
    EXPECT_EQ(Song::Clock(), pausedAt);
    song.Click(choice);
  };
  song.TapAt(Left, 0);
  pauseAnd("EditorBinding_Resume");
  song.TapAt(Down, 0.25);
  // Each hit is worth 20, so 40 shows that the score from before the pause was kept and that the
  // second note still met its tap on time.
  EXPECT_EQ(Song::Hud().PlayerScore(), 40);

  pauseAnd("EditorBinding_Restart");
  song.Start();
  song.TapAt(Left, 0);
  // The note at 0 can be hit again, and 20 rather than 60 shows that the restart cleared the old
  // score.
  EXPECT_EQ(Song::Hud().PlayerScore(), 20);

  pauseAnd("EditorBinding_Home");
  EXPECT_TRUE(Reaches(song, GUI_UIMainMenuHandler));
  EXPECT_FALSE(Song::IsShown(GUI_UIGameplayHandler));
}

// Two frames of 0.6 make 1.2 seconds, which gives one tick and loses the 0.2 left over. Carried
// over, the remainders would reach 3.0 seconds by frame 5 and could bring the third tick a frame
// early.
TEST(Song, TheCountdownDropsWhatAFrameRunsPastTheSecond) {
  Song song({Tap(Left, 30)});
  const int start = Song::Hud().currentSongTime;
  EXPECT_TRUE(Song::Shows(fmt::format("00:{:02}", start)));
  for (int frame = 1; frame <= 6; ++frame) {
    song.Frame(0.6);
    // Integer division gives the ticks due after each frame: 0, 1, 1, 2, 2, 3.
    EXPECT_EQ(Song::Hud().currentSongTime, start - frame / 2) << frame;
  }
  // Each tick shows the second that it then takes away.
  EXPECT_TRUE(Song::Shows(fmt::format("00:{:02}", start - 2)));
}

// A song left part-way through a second leaves nothing of it to the next song's countdown.
TEST(Song, EachSongCountsDownFromAWholeSecond) {
  for (const bool restart : {true, false}) {
    SCOPED_TRACE(restart ? "a restart" : "another song from the menu");
    Song song({Tap(Left, 30)}, {.fps = 30});
    std::vector<float> ticks;
    int left = Song::Hud().currentSongTime;
    song.onFrame = [&] {
      // A tick is a fall in the countdown. The last value is stored on every frame, so the jump
      // back up for a new song is not taken for one.
      if (Song::Hud().currentSongTime < left) ticks.push_back(Song::Clock());
      left = Song::Hud().currentSongTime;
    };
    // Stops half-way through a second, after three ticks. If that half second were kept, the next
    // song's first tick would come half a second early.
    song.Step(3.5);
    const std::vector<float> first = ticks;
    ASSERT_EQ(first.size(), 3u);
    ticks.clear();
    song.Click("EditorBinding_PauseGame");
    if (restart) {
      song.Click("EditorBinding_Restart");
    } else {
      song.Click("EditorBinding_Home");
      ASSERT_TRUE(song.ReachMenu());
      song.Step(1);
      song.PressOnCard("Lantern Walk", "EditorBinding_PlayBtn");
    }
    song.Start();
    song.Step(3.5);
    // An exact match is possible because both songs run at the same fixed frame rate, so equal
    // countdowns tick on equal clock readings.
    EXPECT_EQ(ticks, first);
  }
}

/// A song of short clicks at the given times, and the clock readings at which each is heard.
struct ClickTrack {
  static constexpr int kRate = 8000;
  std::vector<double> clicks;
  std::vector<double> heardAt;

  std::string Audio(double seconds) const {
    std::vector<int16_t> samples(static_cast<size_t>(seconds * kRate));
    // Each click is 8 samples, one millisecond at this rate, and one at 0.25 starts at sample
    // 2000. Every click must end within the length asked for, as the fill does not check. 30000 is
    // about 0.92 of full scale, above the 0.8 that Listen looks for.
    for (const double time : clicks) std::fill_n(&samples[time * kRate], 8, 30000);
    return WavOf(AudioClip(samples, 1, kRate));
  }

  // Takes over the song's onFrame, replacing any earlier watcher. The callback keeps references to
  // this track and the song, so declare the track before the song to have it outlive the frames.
  void Listen(Song& song) {
    song.onFrame = [this, &song] {
      // The frame's audio ends where the clock now stands.
      const auto audio = song.GetHost().FrameAudio();
      const auto onset = std::ranges::find_if(audio, [](float sample) { return sample > 0.8f; });
      // Counts back from the end of the frame's audio. The samples are interleaved stereo, hence
      // the division by two: an onset 960 samples from the end lies 480 sample frames before the
      // clock.
      const double time = Song::Clock() - (audio.end() - onset) / 2.0 / Mixer::kSampleRate;
      // One click can spill over into the next frame's audio, so anything within 0.1 seconds of
      // the last onset counts as the same click.
      if (onset != audio.end() && (heardAt.empty() || time > heardAt.back() + 0.1))
        heardAt.push_back(time);
    };
  }
};

// However far past the start a frame runs, the music starts where the clock stands.
TEST(Song, TheMusicStartsOnTheClockAtAnyFrameRate) {
  // Frames last from 40 down to about 7 milliseconds, so the 5 millisecond tolerance below is less
  // than one frame at every rate, and music that starts a frame off fails.
  for (const int fps : {25, 33, 50, 60, 144}) {
    SCOPED_TRACE(fps);
    ClickTrack track{.clicks = {0.25, 4, 9}};
    // Sound effects are off so that none can pass for a click, and the note at 9.5 keeps the song
    // going past the last click.
    Song song({Tap(Left, 9.5)}, {.fps = fps, .audio = track.Audio(10), .prepare = [] {
                                   Song::Record().isEnableSFX = false;
                                 }});
    track.Listen(song);
    song.RunTo(9.2);
    EXPECT_THAT(track.heardAt, testing::Pointwise(testing::DoubleNear(0.005), track.clicks));
  }
}

TEST(Song, TheMusicKeepsToTheClockThroughRevivesAndPauses) {
  // The clicks sit between the disturbances: 0.5 follows the revive in the lead-in, 3 the pause at
  // 1, and 6 the revive at 4. The one at 179 shows any drift that builds up over the rest of the
  // song.
  ClickTrack track{.clicks = {0.5, 3, 6, 179}};
  Song song({Tap(Left, 179.5)},
            {.audio = track.Audio(180), .prepare = [] { Song::Record().isEnableSFX = false; }});
  track.Listen(song);
  // Reports misses until the game pauses itself on the loss, then lets half a second pass before
  // the revive, time that the music must not run through.
  const auto loseAndRevive = [&] {
    while (!Gameplay::Instance()->IsPaused()) Gameplay::Instance()->OnPlayerBallMiss();
    song.Step(0.5);
    Revive();
  };
  loseAndRevive();  // During the lead-in.
  song.RunTo(1);
  song.Click("EditorBinding_PauseGame");
  song.Step(1);
  song.Click("EditorBinding_Resume");
  song.RunTo(4);
  loseAndRevive();
  song.RunTo(179.2);
  EXPECT_THAT(track.heardAt, testing::Pointwise(testing::DoubleNear(0.025), track.clicks));
}

TEST(Song, TheLatencyProbeIsMeasuredUnheard) {
  // Has to exist before the song does, because the probe's lines are logged during the launch.
  const LogCapture log;
  const auto quiet = [] { Song::Record().isEnableBGSound = Song::Record().isEnableSFX = false; };
  Song song({Tap(Left, 5)}, {.prepare = quiet, .start = false});
  float loudest = 0;
  song.onFrame = [&] {
    for (const float sample : song.GetHost().FrameAudio()) loudest = std::max(loudest, sample);
  };
  song.Step(AutoDetectLatency::DETECT_TIME + 0.5);
  // A quarter-second sound, played four times. The headless mixer starts a sound on the next
  // sample it renders, so there is nothing to make up for.
  EXPECT_TRUE(AutoDetectLatency::isDetectCompleted());
  EXPECT_EQ(log.Count("Delay "), 4);
  EXPECT_EQ(AutoDetectLatency::timeLatency, 0);
  EXPECT_EQ(loudest, 0);
}

TEST(Loading, EachFailureShowsItsNoticeLeadsHomeAndCachesNothingBad) {
  struct Case {
    SongOptions options;
    // The file name that must be absent from the cache afterwards. Left empty where a character is
    // at fault and the song's own files are good.
    std::string notice, notCached;
  };
  const std::string advice = ".\n Please check your connection";
  // A format the game does not read, whose samples hold false MP3 frame headers.
  const TempDir folder;
  // The -R option makes sox repeat the same noise on every run, so the false headers do not come
  // and go.
  const std::string aiff =
      fmt::format("sox -R -n -r 44100 -c 2 -b 16 '{}/noise.aiff' synth 0.15 pinknoise vol 0.25",
                  folder.Path().string());
  ASSERT_EQ(std::system(aiff.c_str()), 0);
  const Case cases[] = {
      {{.chart = "<html>"}, "Download song data error" + advice, "level_1"},
      {{.prepare = [] { TutorialSongRow().LinkJson = "../streaming/songs/first_spark.json"; }},
       "Download song data error" + advice,
       "level_1"},
      {{.audio = "<html>"}, "Download audio error" + advice, "mp3_1"},
      {{.audio = folder.Read("noise.aiff")}, "Download audio error" + advice, "mp3_1"},
      {{.prepare = [] { TutorialRow().EnemyId = "Nobody"; }}, "Failed to download Nobody"},
      {{.chart = R"({"gameData":{"notes":[{"name":"lumo","block":1,"param":"e:Nobody"}]}})"},
       "Download characters error" + advice}};
  for (Case test : cases) {
    SCOPED_TRACE(test.notice);
    test.options.start = false;
    // Long frames keep the waits of up to 100 seconds cheap.
    test.options.fps = 10;
    Song song({Tap(Left, 1)}, test.options);
    ASSERT_TRUE(Reaches(song, GUI_UIDialogHandler, 100));
    song.Step(2);
    EXPECT_TRUE(Song::Shows(test.notice));
    song.Click("EditorBinding_OK");
    EXPECT_TRUE(Reaches(song, GUI_UIMainMenuHandler));
    // Time for a download or retry that is still running to finish. It must not bring a screen
    // back over the menu.
    song.Step(10);
    EXPECT_FALSE(Song::IsShown(GUI_UILoadingHandler) || Song::IsShown(GUI_UIDialogHandler) ||
                 Song::IsShown(GUI_UIGameplayHandler));
    if (test.notCached.empty()) continue;
    EXPECT_FALSE(files::Exists(song.DataFile(test.notCached)));
    EXPECT_THAT(Song::Record().m_SongDownLoadedFirstInGame, testing::IsEmpty());
  }
}

TEST(Loading, ADamagedWavEndsInTheAudioNoticeInTimeAndHoldsUpNoOtherSound) {
  // After the format chunk, a list whose entry's size has its top bit set, as fuzzing made of a
  // real sound. The sound library's open never ends on it.
  std::string wav = WavOf(*SteadyClip(0.1f));
  // The length of 20 is given because the text holds zero bytes, which would otherwise end it.
  // With the 16 letters the list adds 36 bytes.
  const std::string list =
      std::string("LIST\x1c\0\0\0INFOJUNK\xf8\xff\xff\xff", 20) + "abcdefghijklmnop";
  // Offset 36 is the 12-byte RIFF header plus a format chunk of 24 bytes, so the list lands just
  // before the data chunk.
  wav.insert(36, list);
  // The RIFF size must cover the new bytes. It is little-endian and just its lowest byte is
  // raised, so the clip's length has to leave that byte room for 36 more.
  wav[4] = static_cast<char>(wav[4] + list.size());
  Song song({Tap(Left, 1)}, {.fps = 10, .audio = wav, .start = false});

  const TempDir folder;
  const auto other = folder.Write("other.wav", WavOf(*SteadyClip(0.5f, 2)));
  // A good sound requested while the damaged one is being opened. It has to finish too, which it
  // could not if the opens waited in line.
  const WebRequestPtr request = WebRequest::Get(other.string(), WebRequest::Content::AudioClip);
  const double begun = Time::Real();
  const int64_t frames = Time::RealFrameCount();
  ASSERT_TRUE(Reaches(song, GUI_UIDialogHandler, UILoading::TIME_OUT));
  EXPECT_LT(Time::Real() - begun, UILoading::TIME_OUT);
  // Frames must have kept coming while the sound was stuck. An open that blocked the main thread
  // would leave this count near zero.
  EXPECT_GT(Time::RealFrameCount() - frames, 10);
  EXPECT_TRUE(Song::Shows("Download audio error.\n Please check your connection"));
  ASSERT_TRUE(request->Succeeded());
  EXPECT_EQ(request->GetAudioClip()->Length(), 2);

  song.Click("EditorBinding_OK");
  EXPECT_TRUE(Reaches(song, GUI_UIMainMenuHandler));
}

/// A mono tone at 44.1 kHz, as the bytes of a WAV file.
std::string ToneWav(int seconds) {
  std::vector<int16_t> tone(seconds * 44100);
  // A step of 0.05 radians per sample is 44100 * 0.05 / 2π, about 351 Hz.
  for (size_t i = 0; i < tone.size(); ++i)
    tone[i] = static_cast<int16_t>(8000 * std::sin(i * 0.05));
  return WavOf(AudioClip(tone, 1, 44100));
}

TEST(Loading, AnMp3FollowedByZerosAndAChainedOggPlayToTheirEnds) {
  const TempDir folder;
  folder.Write("tone.wav", ToneWav(2));
  const std::string make = fmt::format(
      "cd '{}' && lame --quiet -b 64 tone.wav tone.mp3 && oggenc -Q tone.wav -o tone.ogg",
      folder.Path().string());
  ASSERT_EQ(std::system(make.c_str()), 0);
  const std::string mp3 = folder.Read("tone.mp3"), ogg = folder.Read("tone.ogg");
  for (const auto& [audio, seconds] :
       {std::pair{mp3 + std::string(5000, '\0'), 2.0}, std::pair{ogg + ogg + ogg, 6.0}}) {
    Song song({Tap(Left, 1)}, {.audio = audio});
    song.RunTo(0.5);
    // At 64 kbit/s the 5000 zeros would pass for another 0.625 seconds if the length were worked
    // out from the file's size. The three joined Ogg streams of 2 seconds must count in full, not
    // just the first.
    EXPECT_NEAR(SoundManager::Instance()->GetAudioLength(TSystem::MAIN_SOUND_NAME), seconds, 0.001);
  }
}

TEST(Loading, OnlyAnMp3WithoutItsDelayTagIsNamedInAWarning) {
  const TempDir folder;
  folder.Write("song.wav", ToneWav(3));
  for (const bool tagged : {true, false}) {
    // The -t option stops lame from writing its info tag, which is where the encoder delay is
    // stored.
    const std::string command = fmt::format("cd '{}' && lame --quiet {} -b 64 song.wav song.mp3",
                                            folder.Path().string(), tagged ? "" : "-t");
    ASSERT_EQ(std::system(command.c_str()), 0);
    const LogCapture log;
    Song song({Tap(Left, 1)}, {.audio = folder.Read("song.mp3")});
    song.RunTo(0.5);
    const std::string& name = TutorialSongRow().SongName;
    EXPECT_EQ(log.Count("has no encoder-delay tag"), tagged ? 0 : 1) << tagged;
    EXPECT_EQ(log.Count(fmt::format("\"{}\"", name)), tagged ? 0 : 1) << tagged;
  }
}

TEST(Loading, APrefetchFillsTheCacheAndLeavesTheSelectedSongAlone) {
  Song song({Tap(Left, 9)});
  LevelManager& levels = *LevelManager::Instance();
  const auto chart = levels.levelGenerator->levelData;
  // Both the file and the record of it go, so the prefetch cannot take the song as already
  // fetched.
  files::Remove(song.DataFile("level_1"));
  Song::Record().m_SongDownLoadedFirstInGame.clear();
  // A marker of 7 seconds. If the prefetch loaded its own audio under the main sound's name, the
  // length checked at the end would change.
  SoundManager::Instance()->LoadSound(TSystem::MAIN_SOUND_NAME, SteadyClip(0, 7));

  levels.OnLoadNextSongFirstInGame();
  song.Step(1);
  EXPECT_TRUE(files::Exists(song.DataFile("level_1")));
  EXPECT_THAT(Song::Record().m_SongDownLoadedFirstInGame, testing::Contains(1));
  EXPECT_EQ(levels.levelGenerator->levelData, chart);
  EXPECT_EQ(SoundManager::Instance()->GetAudioLength(TSystem::MAIN_SOUND_NAME), 7);
}

TEST(Loading, ThreadedAFirstLaunchFetchesTheTutorialsChartAndAudioOnceForBothItsLoaders) {
  HttpServer server;
  const std::vector<ChartNote> notes = {Tap(Left, 2)};
  server.Serve("/spark.json", ChartText(notes));
  server.Serve("/spark.wav", WavOf(*SteadyClip(0)));
  const LogCapture log;
  Song song(notes, {.prepare = [&] {
              TutorialSongRow().LinkJson = server.Url("/spark.json");
              TutorialSongRow().LinkMp3 = server.Url("/spark.wav");
            }});
  song.Step(1);
  for (const std::string path : {"/spark.json", "/spark.wav"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(server.Hits(path), 1);
    EXPECT_EQ(log.Count("OnDownloadFileRoutine url: " + server.Url(path)), 1);
  }
  // The loading screen has opened the song, and the level manager's own chain has set it up.
  EXPECT_TRUE(Song::Record().IsPlayedLevel(TutorialRow()));
  EXPECT_EQ(LevelManager::Instance()->levelGenerator->levelData->noteList.size(), 1u);
  EXPECT_THAT(Song::Record().m_SongDownLoadedFirstInGame, testing::ElementsAre(1));
}

TEST(Loading, ThreadedThePrefetchGoesDownTheListUntilFiveWholeSongsHaveCome) {
  HttpServer server;
  const std::string audio = WavOf(*SteadyClip(0));
  // Song 3's chart is no chart, and its audio is fine. The links of songs 5 and 7 are broken for
  // good: the server has neither of their files.
  const std::set<int> broken = {5, 7};
  const auto prepare = [&] {
    Song::Record().isFirstTimePlay = false;
    for (const SongDataVXLData& row : ConfigManager::Require<SongDataVXLCollection>()) {
      auto& song = const_cast<SongDataVXLData&>(row);
      song.LinkJson = server.Url(fmt::format("/{}.json", song.SongDataID));
      song.LinkMp3 = server.Url(fmt::format("/{}.wav", song.SongDataID));
      if (broken.contains(song.SongDataID)) continue;
      server.Serve(fmt::format("/{}.json", song.SongDataID),
                   song.SongDataID == 3 ? "<html>" : ChartText({Tap(Left, 1)}));
      server.Serve(fmt::format("/{}.wav", song.SongDataID), audio);
    }
  };
  Song song({}, {.fps = 10, .prepare = prepare, .start = false});
  ASSERT_TRUE(song.ReachMenu());
  ASSERT_TRUE(
      song.StepUntil([] { return Song::Record().m_SongDownLoadedFirstInGame.size() == 5; }, 60));
  // Time enough for a sixth song to arrive if the prefetch did not stop at five.
  song.Step(6);
  EXPECT_THAT(Song::Record().m_SongDownLoadedFirstInGame,
              testing::UnorderedElementsAre(1, 2, 4, 6, 8));
  // As shipped, the smallest song ids are 1 to 12, and song 4 has two levels (one a mashup). A
  // broken song has had the attempts of its own downloads (3 for the chart, 4 for the audio), and
  // no more.
  for (int id = 1; id <= 12; ++id) {
    SCOPED_TRACE(id);
    const bool tried = id <= 8;
    // Converts to 1 for songs 1 to 8 and to 0 for 9 to 12. Song 3 is fetched once although its
    // chart is unusable, for a bad answer is not asked for again.
    EXPECT_EQ(server.Hits(fmt::format("/{}.json", id)), broken.contains(id) ? 3 : tried);
    EXPECT_EQ(server.Hits(fmt::format("/{}.wav", id)), broken.contains(id) ? 4 : tried);
  }
  // The two files are cached separately, so good audio is kept even when the chart beside it is
  // refused.
  EXPECT_TRUE(files::Exists(song.DataFile("mp3_3")));
  EXPECT_FALSE(files::Exists(song.DataFile("level_3")));
}

TEST(Loading, ThreadedACharacterComesFromTheRemoteCatalogueOnce) {
  HttpServer server;
  server.Serve("/spider.zip",
               ZipArchive::Pack(
                   {{"rig.json", R"({"motion":"singer","parts":[{"path":"Rig","image":"body"}]})"},
                    {"body.png", Bitmap({8, 8}, {9, 9, 9, 255}).EncodePng()}}));
  const auto prepare = [&] {
    LevelManager& levels = *LevelManager::Instance();
    // The shared collection is left as it is: a copy gets the new record and then replaces it in
    // the level manager.
    auto characters = std::make_shared<CharacterConfigCollection>(*levels.characterConfig);
    characters->records.insert(characters->records.begin(),
                               {.ID = Characters::Spider, .characterAssetKey = "spider"});
    levels.characterConfig = characters;
    levels.characterCatalogue->baseUrl = server.Url("");
    TutorialRow().EnemyId = "Spider";
  };
  Song song({{1, 0, 0, "p:BF-e:Spider"}, OpponentTap(Left, 0.5)}, {.prepare = prepare});
  song.RunTo(1);
  EXPECT_EQ(TR_VsyncAnim::Instance()->Enemy()->Object().Name(), "spider");
  // Both the level's row and the chart's first note name Spider, yet one download has to serve
  // them.
  EXPECT_EQ(server.Hits("/spider.zip"), 1);
  EXPECT_TRUE(files::Exists(song.DataFile("characters/spider.zip")));
}

}  // namespace
}  // namespace lumo
