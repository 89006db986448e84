/*
 * Plays short charts and checks how notes are judged, scored, reused and shared out in a battle
 * against the bot. Song presses the lanes at given song times and gathers the player's judgements
 * in song.tiers, while points are read from the HUD. A chart entry gives the lane and the start in
 * seconds, then optionally a hold length and an event text. Opponent notes score for the other
 * side and leave song.tiers alone.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/object/object_pool.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/slider.h"
#include "gameplay/ball.h"
#include "gameplay/gameplay.h"
#include "gameplay/level_generator.h"
#include "gameplay/level_manager.h"
#include "gameplay/platform_controller.h"
#include "gameplay/tr_character_controller.h"
#include "gameplay/tr_effect_controller.h"
#include "gameplay/tr_pvp_manager.h"
#include "gameplay/tr_vsync_anim.h"
#include "gameplay/ui_gameplay.h"
#include "support/log_capture.h"
#include "support/song.h"

namespace lumo {
namespace {

using enum LaneKey;
using enum ScoreTier;
using testing::Each;
using testing::ElementsAre;

const LevelData& Chart() { return *LevelManager::Instance()->levelGenerator->levelData; }

TEST(Judgement, TierFollowsDistanceFromTheReceptor) {
  const std::pair<int, int> cases[] = {{0, 20},   {-40, 20}, {70, 10},
                                       {-120, 5}, {130, 5},  {-160, 0}};
  std::vector<ChartNote> notes;
  for (size_t i = 0; i < std::size(cases); ++i) notes.push_back(Tap(Left, i));
  Song song(notes, {.fps = 240});
  // The notes are one second apart, so the running time is also the index of the note. The case of
  // -120 is the fourth, due at 3 and pressed at 2.88 for 5 points.
  for (double time = 0; const auto& [lateMs, points] : cases) {
    const int before = Song::Hud().PlayerScore();
    // The HUD keeps a running total, so each press is measured by how much it adds.
    song.TapAt(Left, time++ + lateMs / 1000.0);
    EXPECT_EQ(Song::Hud().PlayerScore() - before, points) << lateMs << " ms late";
  }
}

class PerfectPlay : public testing::TestWithParam<std::tuple<int, int, bool>> {};

TEST_P(PerfectPlay, IsSickOnEveryObject) {
  const auto [fps, difficulty, autoplay] = GetParam();
  // The chart has a chord at 0.45 and holds that overlap: Right lasts from 0.7 to 4.0 while Down
  // and Up are played under it.
  Song song({Tap(Left, 0.2),
             Tap(Left, 0.45),
             Tap(Up, 0.45),
             OpponentTap(Left, 0.5),
             Tap(Down, 0.7, 0.55),
             Tap(Right, 0.7, 3.3),
             Tap(Down, 1.4, 0.25),
             Tap(Up, 2.9),
             Tap(Left, 6, 1),
             {2, 1, 2},
             {3, 2.9}},
            {.difficulty = difficulty, .fps = fps, .autoplay = autoplay});
  // The same count at the end shows that playing returned and reused notes without making more of
  // them.
  const int pooled = ObjectPool::Find("Note")->Count();
  autoplay ? song.RunTo(7.5) : song.PlayPerfectly();

  EXPECT_EQ(Gameplay::Instance()->platform->currentNoteSpeed, 12 + 4 * difficulty);
  EXPECT_THAT(song.tiers, Each(SICK));
  // Each() also accepts an empty list, so the number of judgements has to be checked as well.
  EXPECT_EQ(std::ssize(song.tiers), Chart().totalPlayerNotes);
  EXPECT_EQ(std::trunc(Song::Hud().PlayerScore() * 0.8f), Chart().maxScoreLevel);
  EXPECT_EQ(Song::Hud().EnemyScore(), 5);
  EXPECT_EQ(ObjectPool::Find("Note")->Count(), pooled);
}

// Three frame rates, three difficulties and autoplay on or off give 18 runs of the same chart.
INSTANTIATE_TEST_SUITE_P(Judgement, PerfectPlay,
                         testing::Combine(testing::Values(30, 60, 144), testing::Values(1, 2, 3),
                                          testing::Bool()));

TEST(Judgement, EachHeadNeedsItsOwnPressAndAnEarlyReleaseMissesTheRest) {
  Song song({Tap(Left, 1), Tap(Left, 1.08), Tap(Up, 2, 0.55)}, {.firstPlay = true});
  song.RunTo(1);
  // Left is pressed once and held. The head at 1.08 gets no press of its own and counts as missed.
  song.Press(Left);
  song.RunTo(1.5);
  EXPECT_THAT(song.tiers, ElementsAre(SICK, SHIT));

  song.tiers.clear();
  song.TapAt(Up, 2);
  song.RunTo(3);
  // The hold of 0.55 seconds is judged in six pieces. The tap earns the first two, and after the
  // release the other four are missed.
  EXPECT_THAT(song.tiers, ElementsAre(SICK, SICK, SHIT, SHIT, SHIT, SHIT));
  EXPECT_EQ(Song::Hud().battleProcess->Value(), 8);
}

TEST(Judgement, ALongFrameLosesNoNote) {
  Song song({Tap(Left, 1), OpponentTap(Up, 1.1), Tap(Down, 2)}, {.difficulty = 3});
  song.RunTo(0.95);
  // The frame leaps from 0.95 to 1.45, over the notes at 1 and 1.1. The player's note must still
  // be judged as missed and the opponent's must still score its 5.
  song.Frame(0.5);
  song.TapAt(Down, 2);
  EXPECT_THAT(song.tiers, ElementsAre(SHIT, SICK));
  EXPECT_EQ(Song::Hud().EnemyScore(), 5);
}

TEST(Spawner, ReusedNotesAreListedOnceAndCarryNothingOver) {
  std::vector<ChartNote> notes{{2, 0, 1}};
  for (int i = 0; i < 120; ++i) notes.push_back(Tap(static_cast<LaneKey>(i % 4), i * 0.15));
  Song song(notes);
  song.onFrame = [] {
    std::set<const Ball*> seen;
    // insert reports false for a note that is already in the set, which would mean that a reused
    // note is listed twice.
    for (const Ref<Ball>& note : Gameplay::Instance()->platform->ballList)
      ASSERT_TRUE(seen.insert(note.Get()).second);
  };
  song.PlayPerfectly();
  EXPECT_EQ(song.tiers, std::vector(120, SICK));
  // 120 notes pass in about 18 seconds, so a pool smaller than that proves that some objects
  // served more than once.
  EXPECT_LT(ObjectPool::Find("Note")->Count(), 120);
  // A finished note that kept its subscription would carry it into its next use.
  EXPECT_FALSE(TR_EffectController::Instance()->sig_onEnterFeverMode.HasListeners());
}

TEST(Spawner, AChartEventSwapsTheSingersAndKeepsTheStageWhenItsBackgroundIsUnknown) {
  const LogCapture log;
  Song song({{1, 1, 0, "p:Owl-e:BF-m:null-bg:Nowhere"}, Tap(Left, 5), {14, 2}, {20, 3, 0.5}});
  EXPECT_GE(log.Count("on no lane"), 1);
  // The entries on lanes 14 and 20 are logged and dropped, which leaves the tap at 5 seconds as
  // the one player note.
  EXPECT_EQ(Chart().totalPlayerNotes, 1);
  const SpritePtr stage = LevelManager::Instance()->currentBG->sprite;
  song.RunTo(1.2);
  // Taken after the event, because the event replaces the singer.
  const Ref<TR_CharacterController> opponent = TR_VsyncAnim::Instance()->Enemy();
  EXPECT_EQ(opponent->Object().Name(), "bf");
  // BF as the opponent is mirrored to face the other way.
  EXPECT_EQ(opponent->GetTransform().LocalScale().x, -1);
  EXPECT_FALSE(TR_EffectController::Instance()->posMiddleCharacter->IsActive());
  EXPECT_EQ(LevelManager::Instance()->currentBG->sprite, stage);
  song.RunTo(3.5);
  EXPECT_THAT(song.tiers, testing::IsEmpty());
}

TEST(Battle, TheBotPlaysItsBagAndPercentagesFollowTheCounts) {
  std::vector<ChartNote> notes{Tap(Left, 0), Tap(Left, 1), Tap(Left, 2)};
  for (int i = 0; i < 100; ++i)
    notes.push_back(OpponentTap(static_cast<LaneKey>(i % 4), 1.5 + i * 0.02));
  // Ranges of one value each: 80 of the 100 notes hit, half of those SICK, and a fifth of the SICK
  // count GOOD, so that every tier has a share of its own.
  Song song(notes,
            {.firstPlay = true,
             .tables = {{"pvp_enemies.csv",
                         "Rank,SuccessRate,SickRate,GoodRate\n"
                         "string,string,string,string\n"
                         "III,80-80,50-50,20-20\nII,72-86,42-58,22-32\nI,85-96,58-75,15-25\n"}}});
  TR_PvPManager& battle = *TR_PvPManager::Instance();
  // With nothing judged yet, the share is zero and not the result of a division by zero.
  EXPECT_EQ(battle.GetNoteCountPercentage(NoteType::Enemy, SICK), "0%");
  LevelManager::Instance()->currentLevelDetail->playMode = PlayMode::PvPMode;
  battle.SetupPvPLevel(Chart());
  song.TapAt(Left, 1);
  // The last opponent note is at 1.5 + 99 * 0.02 = 3.48 seconds, so at 4 the whole bag has been
  // played.
  song.RunTo(4);

  // One of three notes was tapped, which gives 33.3% and leaves 66.7% missed.
  EXPECT_EQ(battle.GetNoteCountPercentage(NoteType::Player, SICK), "33.3%");
  EXPECT_EQ(battle.GetNoteCountPercentage(NoteType::Player, SHIT), "66.7%");
  EXPECT_EQ(battle.GetNoteCountPercentage(NoteType::Enemy, SICK), "40%");
  EXPECT_EQ(battle.GetNoteCountPercentage(NoteType::Enemy, GOOD), "8%");
  // Of 80 hits, 40 are SICK and a fifth of 40, or 8, are GOOD, so 32 are left for BAD.
  EXPECT_EQ(battle.GetNoteCountPercentage(NoteType::Enemy, BAD), "32%");
  EXPECT_EQ(battle.GetNoteCountPercentage(NoteType::Enemy, SHIT), "20%");
  // 49.97 is rounded to one decimal and keeps the zero, while 12.04 comes out without a decimal.
  EXPECT_EQ(TR_PvPManager::GetPercentageValue(49.97f), "50.0%");
  EXPECT_EQ(TR_PvPManager::GetPercentageValue(12.04f), "12%");
}

}  // namespace
}  // namespace lumo
