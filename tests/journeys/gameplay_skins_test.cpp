/*
 * Checks what the stage and the HUD show when skins are tried on, bought and worn, when the skin
 * offer pops in, and when a chart changes the cast. What is worn is told by the name of the
 * template that a scene object was made from, not by the skin's id. The helpers read the live
 * scene, so they need a level that is already set up. For the chart test, the scene and the
 * expectation are both put into a Cast and compared as a whole.
 */
#include <gmock/gmock.h>

#include "app/gui/gui_name.h"
#include "app/lumo_user_data.h"
#include "content/asset_tables.h"
#include "engine/host/input_feed.h"
#include "engine/object/scene_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_frame.h"
#include "gameplay/char_anim_controller.h"
#include "gameplay/gameplay.h"
#include "gameplay/level_manager.h"
#include "gameplay/player.h"
#include "gameplay/ui_gameplay.h"
#include "screens/skins/tr_gameplay_skin_content_controller.h"
#include "screens/widgets/tr_state_visual_toggle.h"
#include "support/song.h"

namespace lumo {
namespace {

using namespace GUIName;

// One skin is bought with 300 coins and the other takes three ads, so each way of unlocking has
// exactly one skin to stand for it.
constexpr const char* kSkins =
    "SkinType,SkinID,DefaultUnlockType,CoinToUnlock,AdsCountToUnlock\n"
    "string,string,string,int,int\n"
    "BF,BF,FREE,0,0\n"
    "BF,BFEmber,UNLOCK_BY_COIN,300,1\n"
    "BF,BFFrost,UNLOCK_BY_ADS,0,3\n"
    "GF,GF,FREE,0,0\n"
    "Arrow,Arrow,FREE,0,0\n";
// Both extra skins use the owl's asset, so Wearing() tells either of them from the plain BF but
// not from each other. The record's skin id has to settle which one it is.
constexpr const char* kCharacters =
    "ID,AssetName\nCharacters,string\nBF,bf\nGF,gf\nOwl,owl\nBFEmber,owl\nBFFrost,owl\n"
    // The opponents of the shipped catalogue.
    "Moth,moth\nFrog,frog\nBat,bat\n";

TR_GameplaySkinContentController& Panel() { return *Song::Hud().m_skinController; }

void Choose(Song& song, std::string_view id) {
  SceneObject* item = Panel().m_contentTrf->Find(id);
  // A failed ASSERT returns from this helper alone; the test that called it goes on.
  ASSERT_NE(item, nullptr) << id;
  song.Touch(item->Find("EditorBinding_PreviewSkin"));
}

std::string Wearing() {
  // The holder may have children that were not made from a template. The first one with a source
  // is the character, and an empty name means that nobody stands there.
  for (const SceneObject* child :
       LevelManager::Instance()->charAnimController->m_posPlayer->Children())
    if (child->Source()) return child->Source()->Name();
  return {};
}

bool Paused() {
  return Gameplay::Instance()->player->GetPlayerState() == Player::PlayerState::Paused;
}

TEST(GameplaySkins, DuringTheCountInASkinIsTriedOnBoughtAndWornAndATriedOneGoesBackOnClose) {
  Song song({Tap(LaneKey::Left, 1)},
            {.fps = 20,
             .tables = {{"skins.csv", kSkins}, {"local_characters.csv", kCharacters}},
             .prepare =
                 [] {
                   Song::Record().isFirstTimePlay = false;
                   Song::Record().coin = 500;
                 },
             .start = false});
  ASSERT_TRUE(song.ReachMenu());
  song.Step(1);
  song.Click("EditorBinding_PlayBtn");
  ASSERT_TRUE(song.StepUntil([] { return Song::IsShown(GUI_UIGameplayHandler); }));
  // A short step keeps the game inside the count-in, where the skin button is on show.
  song.Step(0.2);
  const std::string bf = LevelManager::LoadBuiltInCharacter("BF").Name();
  const std::string owl = LevelManager::LoadBuiltInCharacter("Owl").Name();
  EXPECT_EQ(Wearing(), bf);

  song.Touch(&Song::Hud().m_buySkinButton->Object());
  ASSERT_TRUE(Panel().m_BuySkinPanel->IsActive());
  EXPECT_TRUE(Paused());
  // The worn skin offers nothing to do.
  for (const auto* button : {&Panel().m_btnBuy, &Panel().m_btnAds, &Panel().m_btnUse})
    EXPECT_FALSE((*button)->Object().IsActive());

  // Tried on, not kept: the stage wears it until the panel closes.
  Choose(song, "BFFrost");
  EXPECT_EQ(Wearing(), owl);
  // BFFrost is unlocked by ads, so the panel offers the ad button and shows how many of the three
  // have been watched.
  EXPECT_TRUE(Panel().m_btnAds->Object().IsActive());
  EXPECT_TRUE(Song::Shows("0/3"));
  song.Click("EditorBinding_CloseBuySkinPanel");
  song.Step(0.1);
  EXPECT_EQ(Wearing(), bf);
  EXPECT_FALSE(Panel().m_BuySkinPanel->IsActive());

  // Bought and worn: it stays on, and the count-in goes on to the song.
  song.Touch(&Song::Hud().m_buySkinButton->Object());
  Choose(song, "BFEmber");
  song.Touch(&Panel().m_btnBuy->Object());
  // 500 coins less the price of 300. Buying does not put the skin on; that takes the Use button as
  // a step of its own.
  EXPECT_EQ(Song::Record().coin, 200);
  ASSERT_TRUE(Panel().m_btnUse->Object().IsActive());
  song.Touch(&Panel().m_btnUse->Object());
  EXPECT_FALSE(Panel().m_btnUse->Object().IsActive());
  EXPECT_EQ(Song::Record().currentBFSkinID, "BFEmber");
  song.Click("EditorBinding_CloseBuySkinPanel");
  ASSERT_TRUE(song.StepUntil([] { return Gameplay::Instance()->player->IsStarted(); }, 10));
  // The owl is now the bought BFEmber, and it stays although the panel has closed.
  EXPECT_EQ(Wearing(), owl);
  EXPECT_FALSE(Song::Hud().m_buySkinButton->Object().IsActive());

  song.Relaunch();
  ASSERT_TRUE(song.ReachMenu());
  const LumoUserData& record = Song::Record();
  EXPECT_EQ(record.coin, 200);
  EXPECT_EQ(record.currentBFSkinID, "BFEmber");
  EXPECT_TRUE(record.IsFreeSkin("BFEmber"));
  // Trying BFFrost on must not have made it the player's own.
  EXPECT_FALSE(record.IsFreeSkin("BFFrost"));
}

/// Whether the skin offer showed during the count-in, and the largest it grew.
std::pair<bool, float> WatchTheOffer(Song& song) {
  SceneObject& offer = Song::Hud().m_buySkinButton->Object();
  bool seen = false;
  float largest = 0;
  // The condition is run again as the game steps, so it also serves to sample the button. Its
  // answer depends on the song's start alone, which makes the watch cover the whole count-in.
  song.StepUntil(
      [&] {
        if (offer.IsActive()) {
          seen = true;
          largest = std::max(largest, offer.GetTransform().LocalScale().x);
        }
        return Gameplay::Instance()->player->IsStarted();
      },
      10);
  EXPECT_FALSE(offer.IsActive());
  return {seen, largest};
}

TEST(GameplaySkins, TheOfferPopsInForTheCountInAndNeverShowsOnTheFirstPlay) {
  {
    // The block ends this game before the next one begins, as both are reached through the same
    // Instance() calls.
    Song song({Tap(LaneKey::Left, 4)}, {.firstPlay = true, .start = false});
    ASSERT_TRUE(song.StepUntil([] { return Song::IsShown(GUI_UIGameplayHandler); }));
    // The first play comes up without the main menu, and this press starts its count-in.
    song.Click("EditorBinding_StartCountDownSong");
    EXPECT_FALSE(WatchTheOffer(song).first);
  }
  Song song({Tap(LaneKey::Left, 4)},
            {.tables = {{"skins.csv", kSkins}, {"local_characters.csv", kCharacters}},
             .prepare = [] { Song::Record().isFirstTimePlay = false; },
             .start = false});
  ASSERT_TRUE(song.ReachMenu());
  song.Step(1);
  song.Click("EditorBinding_PlayBtn");
  ASSERT_TRUE(song.StepUntil([] { return Song::IsShown(GUI_UIGameplayHandler); }));
  const auto [seen, largest] = WatchTheOffer(song);
  EXPECT_TRUE(seen);
  // The offer must have grown to at least its full size, not just have become active while still
  // small.
  EXPECT_GE(largest, 1.0f);
}

/// What the stage and the HUD show, by the templates' names.
struct Cast {
  std::string background, player, enemy, middle, playerIcon, enemyIcon;
  // Equality covers all six names. The operator below lets a failed comparison print both casts.
  bool operator==(const Cast&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Cast& cast) {
    return out << cast.background << ", " << cast.player << "/" << cast.playerIcon << ", "
               << cast.enemy << "/" << cast.enemyIcon << ", " << cast.middle;
  }
};

std::string Made(const Ref<SceneObject>& holder) {
  for (const SceneObject* child : holder->Children())
    if (child->Source()) return child->Source()->Name();
  return {};
}

/// The face that the HUD's icon in that holder shows.
std::string Face(const Ref<SceneObject>& holder) {
  // Children without a mood toggle are passed over. The name is taken from the image of the
  // toggle's "on" state, whatever mood is showing.
  for (const SceneObject* child : holder->Children()) {
    if (const auto* mood = child->Get<tr_StateVisualToggle>())
      return mood->m_on->Get<ui::Image>()->sprite->name;
  }
  return {};
}

Cast Shown() {
  const LevelManager& levels = *LevelManager::Instance();
  const CharAnimController& stage = *levels.charAnimController;
  const std::string background = levels.currentBG->sprite ? levels.currentBG->sprite->name : "";
  return {background,
          Made(stage.m_posPlayer),
          Made(stage.m_posEnemy),
          Made(stage.m_posMiddleCharacter),
          Face(Song::Hud().m_playerIconHolder),
          Face(Song::Hud().m_enemyIconHolder)};
}

// Builds the expected cast from ids through the game's own lookups, so it follows the tables when
// an asset is renamed. The ids must exist, since the results are used without a check. The middle
// character has no icon on the HUD and so gives just one name.
Cast Of(std::string_view background, const std::string& player, const std::string& enemy,
        const std::string& middle) {
  const LevelManager& levels = *LevelManager::Instance();
  const SpritePtr& sprite =
      levels.backgroundConfig->GetBackgroundByBackgroundID(background)->backgroundSprite;
  return {sprite->name,
          LevelManager::LoadBuiltInCharacter(player).Name(),
          LevelManager::LoadBuiltInCharacter(enemy).Name(),
          LevelManager::LoadBuiltInCharacter(middle).Name(),
          levels.LoadCharacterAvatar(player)->name,
          levels.LoadCharacterAvatar(enemy)->name};
}

// A chart's change of cast names the default player and middle character for whatever skins are
// worn; a restart brings back the level's own stage, whatever the chart changed.
TEST(GameplaySkins, AChartsCastChangeKeepsTheWornSkinsAndARestartPutsTheLevelsOwnStageBack) {
  // The event sits on lane 1 at 2 seconds, so running to 2.5 is enough to have it applied.
  Song song({{1, 2, 0, "p:BF-e:Bat-m:GF-bg:Rooftops"}, Tap(LaneKey::Left, 6)},
            {.fps = 30, .prepare = [] {
               Song::Record().currentBFSkinID = "BFFrost";
               Song::Record().currentGFSkinID = "GFMoon";
             }});
  // The tutorial's own: at the pier, with the owl.
  const Cast own = Of("Pier", "BFFrost", "Owl", "GFMoon");
  EXPECT_EQ(Shown(), own);
  song.RunTo(2.5);
  // The chart says BF and GF, but the worn BFFrost and GFMoon stand there. Only the opponent and
  // the background really change.
  EXPECT_EQ(Shown(), Of("Rooftops", "BFFrost", "Bat", "GFMoon"));
  EXPECT_EQ(Song::Record().currentBFSkinID, "BFFrost");

  song.Click("EditorBinding_PauseGame");
  song.Click("EditorBinding_Restart");
  song.Step(0.5);
  EXPECT_EQ(Shown(), own);
  song.Start();
  song.RunTo(2.5);
  // The event must be applied again on the second run, so a restart has to bring back the chart's
  // events as well as the stage.
  EXPECT_EQ(Shown(), Of("Rooftops", "BFFrost", "Bat", "GFMoon"));

  // The plain skin, worn from the skin panel during a count-in, is the one a restart brings back.
  song.Click("EditorBinding_PauseGame");
  song.Click("EditorBinding_Restart");
  // This step is shorter than the one after the first restart, because the panel has to be opened
  // before the count-in is over.
  song.Step(0.2);
  song.Touch(&Song::Hud().m_buySkinButton->Object());
  Choose(song, "BF");
  song.Touch(&Panel().m_btnUse->Object());
  song.Click("EditorBinding_CloseBuySkinPanel");
  song.Start();
  song.Click("EditorBinding_PauseGame");
  song.Click("EditorBinding_Restart");
  song.Step(0.5);
  EXPECT_EQ(Shown(), Of("Pier", "BF", "Owl", "GFMoon"));
}

}  // namespace
}  // namespace lumo
