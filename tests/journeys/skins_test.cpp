#include <gmock/gmock.h>

#include "app/gui/gui_manager.h"
#include "app/gui/gui_name.h"
#include "app/lumo_user_data.h"
#include "content/asset_tables.h"
#include "engine/host/input_feed.h"
#include "engine/object/scene_object.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_frame.h"
#include "gameplay/ball.h"
#include "gameplay/char_anim_controller.h"
#include "gameplay/gameplay.h"
#include "gameplay/level_manager.h"
#include "gameplay/platform_controller.h"
#include "gameplay/tr_skin_manager.h"
#include "screens/skins/tr_skin_tab.h"
#include "screens/skins/ui_skin.h"
#include "screens/tr_pvp_loading.h"
#include "screens/ui_loading.h"
#include "services/house_ad_presenter.h"
#include "support/song.h"

namespace lumo {
namespace {

using namespace GUIName;

constexpr const char* kSkins =
    "SkinType,SkinID,DefaultUnlockType,CoinToUnlock,AdsCountToUnlock\n"
    "string,string,string,int,int\n"
    "BF,BF,FREE,0,0\n"
    "BF,BFEmber,UNLOCK_BY_COIN,300,1\n"
    "BF,BFFrost,UNLOCK_BY_ADS,0,3\n"
    "GF,GF,FREE,0,0\n"
    "GF,GFMoon,UNLOCK_BY_COIN_AND_ADS,200,2\n"
    "Arrow,Arrow,FREE,0,0\n"
    "Arrow,Arrow01,UNLOCK_BY_COIN,100,1\n"
    "Arrow,Arrow02,UNLOCK_BY_COIN,50,1\n";
// The new skins wear the owl's rig, so that the stage shows which one is worn.
constexpr const char* kCharacters =
    "ID,AssetName\nCharacters,string\nBF,bf\nGF,gf\nOwl,owl\nBFEmber,owl\nGFMoon,owl\n"
    // The opponents of the shipped catalogue.
    "Moth,moth\nFrog,frog\nBat,bat\n";

/// The notes of a shipped arrow skin.
const std::vector<SpritePtr>& ArrowNotes(Arrows id) {
  const auto& records = TR_SkinManager::Instance()->m_skinArrowDataConfig->records;
  const auto found = std::ranges::find(records, id, &SkinArrowConfig::arrowID);
  EXPECT_NE(found, records.end());
  return found->notes;
}

SongOptions Shop(int64_t coins) {
  return {.fps = 20,
          .tables = {{"skins.csv", kSkins}, {"local_characters.csv", kCharacters}},
          .prepare =
              [coins] {
                Song::Record().isFirstTimePlay = false;
                Song::Record().coin = coins;
              },
          .start = false};
}

/// The first object of that name under `root`, at any depth.
SceneObject* Named(SceneObject& root, std::string_view name) {
  for (SceneObject* child : root.Children()) {
    if (child->Name() == name) return child;
    if (SceneObject* found = Named(*child, name)) return found;
  }
  return nullptr;
}

UISkin& Screen() { return *GUIManager::instance()->GetGUI<UISkin>(GUI_UISkinHandler); }

SceneObject& Item(TypeOfSkin kind, std::string_view id) {
  SceneObject* item = Named(*Screen().GetTab(kind)->m_skinContentController, id);
  EXPECT_NE(item, nullptr) << id;
  return *item;
}

void Press(Song& song, TypeOfSkin kind, std::string_view id, std::string_view button) {
  song.Touch(Named(Item(kind, id), button));
}

bool Shows(std::string_view button, TypeOfSkin kind, std::string_view id) {
  const SceneObject* found = Named(Item(kind, id), button);
  return found && found->IsActive();
}

/// The name of the rig standing on that spot.
std::string Wearing(const SceneObject& spot) {
  for (const SceneObject* child : spot.Children())
    if (child->Source()) return child->Source()->Name();
  return {};
}

/// Whether a picture of that screen shows that sprite.
bool ShowsPicture(int screen, const SpritePtr& sprite) {
  const SceneObject& root = GUIManager::instance()->GetGUI<GUIBase>(screen)->Object();
  return std::ranges::any_of(ui::VisibleObjects(), [&](const ui::VisibleObject& shown) {
    const auto* image = shown.object->Get<ui::Image>();
    if (!image || image->sprite != sprite) return false;
    for (const SceneObject* above = shown.object; above; above = above->Parent())
      if (above == &root) return true;
    return false;
  });
}

/// Whether a portrait on the screen shows what the player-character preview draws.
bool ShowsPlayerPreview() {
  const Camera& preview = *LevelManager::Instance()->m_skinBFCam;
  return preview.Object().IsActive() &&
         std::ranges::any_of(ui::VisibleObjects(), [&](const ui::VisibleObject& shown) {
           const auto* portrait = shown.object->Get<ui::RawImage>();
           return portrait && portrait->texture == preview.targetTexture;
         });
}

/// Waits for a full-screen ad that may be showing to close by itself, and a moment more.
void SitOutAds(Song& song) {
  ASSERT_TRUE(song.StepUntil([] { return !HouseAdPresenter::Current().Showing(); }, 10));
  song.Step(1);
}

// Bought and worn, a skin other than the plain one is the player everywhere the player shows: on
// the results of a loss and of a win, in the battle lobby and in the rival search.
TEST(Skins, TheWornSkinIsThePlayerOnTheResultsAndInBattles) {
  constexpr const char* kFrostForCoins =
      "SkinType,SkinID,DefaultUnlockType,CoinToUnlock,AdsCountToUnlock\n"
      "string,string,string,int,int\n"
      "BF,BF,FREE,0,0\nBF,BFEmber,UNLOCK_BY_COIN,600,1\nBF,BFFrost,UNLOCK_BY_COIN,250,1\n"
      "GF,GF,FREE,0,0\nArrow,Arrow,FREE,0,0\n";
  SongOptions options = Shop(400);
  options.tables = {{"skins.csv", kFrostForCoins}};
  options.size = glm::ivec2(768, 1024);
  options.adsFill = true;
  Song song({Tap(LaneKey::Left, 1)}, options);
  ASSERT_TRUE(song.ReachMenu());
  SitOutAds(song);
  song.Click("EditorBinding_Skin");
  song.Step(1);
  Press(song, TypeOfSkin::BF, "BFFrost", "editorBinding_GetSkinBuy");
  Press(song, TypeOfSkin::BF, "BFFrost", "editorBinding_UseSkin");
  ASSERT_EQ(Song::Record().currentBFSkinID, "BFFrost");
  song.Click("EditorBinding_Close");
  song.Step(1);

  const CharacterConfigCollection& faces = *LevelManager::Instance()->characterConfig;
  const SpritePtr face = faces.GetCharacterAvatar("BFFrost");
  const SpritePtr worried = faces.GetCharacterWorriedAvatar("BFFrost");
  ASSERT_TRUE(face && worried);
  ASSERT_NE(face, faces.GetCharacterAvatar("BF"));
  const auto expectWorn = [&](int screen, const SpritePtr& shown, const SpritePtr& plain) {
    EXPECT_TRUE(ShowsPicture(screen, shown));
    EXPECT_FALSE(ShowsPicture(screen, plain));
  };

  song.Click("EditorBinding_OpenPvP");
  song.Step(1);
  ASSERT_TRUE(Song::IsShown(GUI_UIPvPHandler));
  expectWorn(GUI_UIPvPHandler, face, faces.GetCharacterAvatar("BF"));
  song.Click("EditorBinding_OnReturnToHome");
  song.Step(1);

  // Lost, with no revive taken, and then the results after it.
  song.PressOnCard("Lantern Walk", "EditorBinding_PlayBtn");
  ASSERT_TRUE(song.StepUntil([] { return Song::IsShown(GUI_UIEndGameHandler); }, 60));
  song.Step(1);
  ASSERT_TRUE(Song::Shows("LIGHTS OUT"));
  expectWorn(GUI_UIEndGameHandler, worried, faces.GetCharacterWorriedAvatar("BF"));
  song.Step(4);
  song.Click("EditorBinding_NoThanksRevive");
  song.Step(1);
  ASSERT_TRUE(Song::Shows("NICE TRY"));
  expectWorn(GUI_UIEndGameHandler, worried, faces.GetCharacterWorriedAvatar("BF"));
  song.Step(2);
  song.Click("EditorBinding_NoThanksResult");
  ASSERT_TRUE(song.ReachMenu());
  SitOutAds(song);

  // Won: the lost song is offered autoplay, and a video buys it.
  song.PressOnCard("Lantern Walk", "EditorBinding_PlayBtn");
  song.Step(1);
  song.Click("EditorBinding_OnAutoplayButton");
  ASSERT_TRUE(song.StepUntil([] { return Song::IsShown(GUI_UIEndGameHandler); }, 200));
  SitOutAds(song);
  ASSERT_TRUE(Song::Shows("YOU WIN"));
  EXPECT_TRUE(ShowsPlayerPreview());
  EXPECT_EQ(Wearing(*TR_SkinManager::Instance()->m_BFSkin),
            LevelManager::LoadBuiltInCharacter("BFFrost").Name());
  // The portrait shows what the preview draws: the worn skin's own rig.
  song.Step(2);
  song.Click("EditorBinding_NoThanksResult");
  ASSERT_TRUE(song.ReachMenu());
  SitOutAds(song);

  song.Click("EditorBinding_OpenPvP");
  song.Step(1);
  song.Click("EditorBinding_OnPlayGame");
  ASSERT_TRUE(song.StepUntil([] { return Song::IsShown(GUI_UILoadingHandler); }, 5));
  song.Step(0.5);
  // The rival's reel may show any skin; the player's own side shows the worn one.
  const auto& loading = *GUIManager::instance()->GetGUI<UILoading>(GUI_UILoadingHandler);
  SceneObject* player = Named(loading.m_pvpLoading->Object(), "Player");
  ASSERT_NE(player, nullptr);
  SceneObject* shown = Named(*player, "icon");
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->Get<ui::Image>()->sprite == face);
}

TEST(Skins, EachKindIsBoughtPreviewedAndWornOnStageAndKeptAfterARelaunch) {
  Song song({Tap(LaneKey::Left, 1)}, Shop(600));
  ASSERT_TRUE(song.ReachMenu());
  song.Step(1);
  song.Click("EditorBinding_Skin");
  song.Step(1);
  ASSERT_TRUE(Song::IsShown(GUI_UISkinHandler));
  EXPECT_FALSE(Song::IsShown(GUI_UIMainMenuHandler));
  EXPECT_TRUE(Song::Shows("600"));
  const std::string owl = LevelManager::LoadBuiltInCharacter("Owl").Name();
  const std::string bf = LevelManager::LoadBuiltInCharacter("BF").Name();
  ASSERT_NE(owl, bf);
  TR_SkinManager& previews = *TR_SkinManager::Instance();
  LumoUserData& record = Song::Record();

  // The player's character: a preview, then a purchase, then wearing it.
  EXPECT_TRUE(Shows("editorBinding_GetSkinBuy", TypeOfSkin::BF, "BFEmber"));
  EXPECT_FALSE(Shows("editorBinding_UseSkin", TypeOfSkin::BF, "BFEmber"));
  Press(song, TypeOfSkin::BF, "BFEmber", "editorBinding_PreviewSkin");
  EXPECT_EQ(Wearing(*previews.m_BFSkin), owl);
  EXPECT_EQ(record.currentBFSkinID, "BF");
  Press(song, TypeOfSkin::BF, "BFEmber", "editorBinding_GetSkinBuy");
  EXPECT_EQ(record.coin, 300);
  EXPECT_TRUE(Song::Shows("300"));
  EXPECT_FALSE(Shows("editorBinding_GetSkinBuy", TypeOfSkin::BF, "BFEmber"));
  Press(song, TypeOfSkin::BF, "BFEmber", "editorBinding_UseSkin");
  EXPECT_EQ(record.currentBFSkinID, "BFEmber");

  // An ad skin with no ad to be had: the notice, and nothing counted.
  EXPECT_TRUE(Song::Shows("0/3"));
  Press(song, TypeOfSkin::BF, "BFFrost", "editorBinding_GetSkinWatchAds");
  ASSERT_TRUE(song.StepUntil([] { return Song::IsShown(GUI_UIDialogHandler); }, 2));
  song.Step(1);
  EXPECT_TRUE(Song::Shows("No ads available, please try again later!"));
  song.Click("EditorBinding_OK");
  EXPECT_EQ(record.allSkinDatas.at("BFFrost").AdsWatched, 0);

  // The middle character, which takes coins as well as ads.
  song.Touch(&Screen().GetTab(TypeOfSkin::GF)->m_tabButton->Object());
  EXPECT_TRUE(Shows("editorBinding_GetSkinWatchAds", TypeOfSkin::GF, "GFMoon"));
  Press(song, TypeOfSkin::GF, "GFMoon", "editorBinding_GetSkinBuy");
  Press(song, TypeOfSkin::GF, "GFMoon", "editorBinding_UseSkin");
  EXPECT_EQ(record.coin, 100);
  EXPECT_EQ(record.currentGFSkinID, "GFMoon");
  EXPECT_EQ(Wearing(*previews.m_GFSkin), owl);

  // The arrows, and then a price that is out of reach.
  song.Touch(&Screen().GetTab(TypeOfSkin::Arrow)->m_tabButton->Object());
  Press(song, TypeOfSkin::Arrow, "Arrow01", "editorBinding_GetSkinBuy");
  Press(song, TypeOfSkin::Arrow, "Arrow01", "editorBinding_UseSkin");
  EXPECT_EQ(record.currentArrowSkinID, "Arrow01");
  EXPECT_EQ(record.coin, 0);
  Press(song, TypeOfSkin::Arrow, "Arrow02", "editorBinding_GetSkinBuy");
  ASSERT_TRUE(song.StepUntil([] { return Song::IsShown(GUI_UIDialogHandler); }, 2));
  song.Step(1);
  EXPECT_TRUE(Song::Shows("Not enough cash to unlock"));
  song.Click("EditorBinding_OK");
  EXPECT_FALSE(record.IsFreeSkin("Arrow02"));
  EXPECT_EQ(record.coin, 0);

  song.Click("EditorBinding_Close");
  song.Step(1);
  ASSERT_TRUE(Song::IsShown(GUI_UIMainMenuHandler));
  EXPECT_FALSE(Song::IsShown(GUI_UISkinHandler));

  // On stage: both characters and the notes wear what was chosen.
  song.Click("EditorBinding_PlayBtn");
  song.Start();
  const CharAnimController& stage = *LevelManager::Instance()->charAnimController;
  EXPECT_EQ(Wearing(*stage.m_posPlayer), owl);
  EXPECT_EQ(Wearing(*stage.m_posMiddleCharacter), owl);
  ASSERT_TRUE(song.StepUntil([] { return !Gameplay::Instance()->platform->ballList.empty(); }, 5));
  const std::vector<SpritePtr>& notes = ArrowNotes(Arrows::Arrow01);
  for (const Ref<Ball>& ball : Gameplay::Instance()->platform->ballList)
    EXPECT_EQ(ball->arrowSprites, notes);

  song.Relaunch();
  ASSERT_TRUE(song.ReachMenu());
  const LumoUserData& after = Song::Record();
  EXPECT_EQ(after.coin, 0);
  EXPECT_EQ(after.currentBFSkinID, "BFEmber");
  EXPECT_EQ(after.currentGFSkinID, "GFMoon");
  EXPECT_EQ(after.currentArrowSkinID, "Arrow01");
  for (const char* owned : {"BFEmber", "GFMoon", "Arrow01"}) EXPECT_TRUE(after.IsFreeSkin(owned));
  EXPECT_FALSE(after.IsFreeSkin("BFFrost"));
  EXPECT_EQ(after.allSkinDatas.at("BFEmber").UnlockType, UnlockType::FREE);
  EXPECT_EQ(after.allSkinDatas.at("BFFrost").AdsWatched, 0);
  EXPECT_EQ(Wearing(*TR_SkinManager::Instance()->m_BFSkin), owl);
}

}  // namespace
}  // namespace lumo
