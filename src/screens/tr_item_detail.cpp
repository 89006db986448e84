/*
 * Fills a catalogue card from a level row and carries a button press through to a running song. A
 * press goes through OnPlayEffect, which waits for the button's particle effect, then through an
 * ad or a coin payment where the button asks for one. PlayGame then starts the song directly or
 * hands the start to the autoplay offer, and OnPlayGame loads the level, hides the menu and
 * reports the start. Because the player can act during these waits, MenuTakesStarts is asked again
 * after the effect, and after a rewarded video.
 */
#include "screens/tr_item_detail.h"

#include "analytics/game_tracking_global.h"
#include "analytics/game_tracking_manager.h"
#include "app/gui/gui_manager.h"
#include "app/gui/gui_name.h"
#include "app/t_system.h"
#include "audio/sound_manager.h"
#include "content/config_manager.h"
#include "content/tables/level_table.h"
#include "content/tables/song_table.h"
#include "engine//render/particle_system.h"
#include "engine/object/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "gameplay/gameplay.h"
#include "gameplay/level_manager.h"
#include "screens/tr_autoplay_popup.h"
#include "screens/ui_dialog.h"
#include "screens/ui_generic_popup.h"
#include "screens/ui_main_menu.h"
#include "screens/ui_main_menu_item_level_infor.h"

namespace lumo {
namespace {

LumoUserData& Record() { return *TSystem::instance()->lumoUserData; }

/// A start is taken only while the menu is the screen in front. One that arrives once the menu has
/// begun to leave (a second card pressed with the first), or while another screen or the autoplay
/// offer stands over it, is dropped, so that no song starts beneath a screen opened meanwhile.
bool MenuTakesStarts() {
  if (!GUIManager::instance()->IsShowedInFront(GUIName::GUI_UIMainMenuHandler)) return false;
  const Ref<UIGenericPopup> popups = UIGenericPopup::Instance;
  // A popup that does not exist cannot stand over the menu, so its absence counts as free to
  // start.
  return !popups || !popups->AutoplayPopup() || !popups->AutoplayPopup()->Object().IsActiveSelf();
}

constexpr const char* kDifficultyWords[] = {"EASY", "NORMAL", "HARD"};

/// How the song was started, as the funnel names it.
std::string TypeButtonName(TypeButton type) {
  switch (type) {
    case TypeButton::Free:
      return "Free";
    case TypeButton::RV:
      return "RV";
    case TypeButton::Coin:
      return "Coin";
  }
  return {};
}

}  // namespace

void TR_ItemDetail::SetInitPosition(float x, float y) {
  ui::RectTransform::Of(Object()).SetAnchoredPosition({x, y});
}

void TR_ItemDetail::SetDetail(const LevelDataVXLData& level) {
  currentItem = &level;
  // A stored 0 means no difficulty is recorded for this level yet, so the level's default is used.
  // DisplayDifficulty then stores it, and later reads find a value from 1 to 3.
  const int stored = Record().GetLevelDifficulty(level.LevelDataID);
  DisplayDifficulty(stored != 0 ? stored : level.DefaultDifficulty);
  txtTitle->SetText(
      ConfigManager::Require<SongDataVXLCollection>().GetSongNameByLevelDataID(level.SongDataID));
  const LevelManager& levels = *LevelManager::Instance();
  ImgChar->sprite = levels.LoadCharacterAvatar(
      level.GetAvatarType() == AvatarType::Player ? level.PlayerId : level.EnemyId);

  // A level already unlocked, or the flag that unlocks every song, overrides the unlock type in
  // the table.
  if (Record().IsFreeLevel(level) || levels.enableUnlockSongs) {
    ShowButtons(true, false, false);
  } else {
    switch (level.GetUnlockType()) {
      case UnlockType::FREE:
        ShowButtons(true, false, false);
        break;
      case UnlockType::UNLOCK_BY_COIN:
        ShowButtons(false, false, true);
        break;
      case UnlockType::UNLOCK_BY_ADS:
        ShowButtons(false, true, false);
        break;
      case UnlockType::UNLOCK_BY_COIN_AND_ADS:
        ShowButtons(false, true, true);
        break;
      // An unlock type not handled above leaves the card with no way to start the level.
      default:
        ShowButtons(false, false, false);
        break;
    }
  }
  m_moneyNeedText->SetText(std::to_string(level.CoinToUnlock));
  coinToUnlock = level.CoinToUnlock;

  // Cleared first, as the card may still show the stars of the level it held before.
  m_levelInfor->ResetInfor();
  m_levelInfor->SetStars(Record().GetLevelStar(level.LevelDataID));

  const TagType tag = level.GetTag();
  tagType->SetActive(tag != TagType::None);
  tagNew->SetActive(tag == TagType::New);
  tagHot->SetActive(tag == TagType::Hot);
}

// Also makes the buttons pressable again. A card handed to another level while its effect was
// running would otherwise show that level with a disabled button.
void TR_ItemDetail::ShowButtons(bool play, bool ads, bool buy) {
  for (const Ref<ui::Button>& button : {BtnPlay, BtnPlayAds, BtnBuySong})
    button->SetInteractable(true);
  BtnPlay->Object().SetActive(play);
  BtnPlayAds->Object().SetActive(ads);
  BtnBuySong->Object().SetActive(buy);
  const bool pair = ads && buy;
  if (m_offersOr) m_offersOr->SetActive(pair);
  for (const Ref<ui::Button>& offer : {BtnPlayAds, BtnBuySong}) {
    ui::RectTransform::Of(offer->Object())
        .SetSize(ui::kVertical, pair ? m_offerPairHeight : m_buttonHeight);
  }
}

void TR_ItemDetail::DisplayDifficulty(int difficulty) {
  // Showing a difficulty also saves it, so filling a card, as well as pressing an arrow, writes to
  // the record.
  Record().SetLevelDifficulty(currentItem->LevelDataID, difficulty);
  // Difficulties run from 1 to 3 and the word and colour lists from 0 to 2: 2 gives NORMAL and 3
  // gives HARD. Anything else falls back to EASY, which keeps the index in range.
  const int index = difficulty == 2 ? 1 : difficulty == 3 ? 2 : 0;
  currModeDifficultImg->SetText(kDifficultyWords[index]);
  currModeDifficultImg->SetStyle(currModeDifficultImg->Style().Colored(listColorImg[index]));
  contentImg->color = listColorImg[index];
}

void TR_ItemDetail::EditorBinding_PreviousMode() {
  SoundManager::Instance()->PlayClickButtonSound();
  const int stored = Record().GetLevelDifficulty(currentItem->LevelDataID);
  // Wraps at the low end: 3 goes to 2, 2 to 1, and 1 back to 3.
  DisplayDifficulty(stored == 1 ? 3 : stored - 1);
}

void TR_ItemDetail::EditorBinding_NextMode() {
  SoundManager::Instance()->PlayClickButtonSound();
  const int stored = Record().GetLevelDifficulty(currentItem->LevelDataID);
  DisplayDifficulty(stored == 3 ? 1 : stored + 1);
}

void TR_ItemDetail::OnPlayEffect(Ref<ui::Button> button, TypeButton type, Callback callback) {
  // Stays off until the effect has ended, so that repeated presses cannot queue several starts.
  button->SetInteractable(false);
  SoundManager::Instance()->PlayConfirmSound();
  // The menu runs the wait, so that a card which scrolls out of view meanwhile still starts.
  const Ref<UIMainMenu> menu =
      GUIManager::instance()->GetGUI<UIMainMenu>(GUIName::GUI_UIMainMenuHandler);
  Component& runner = menu ? static_cast<Component&>(*menu) : *this;
  runner.StartRoutine(PlayEffect(std::move(button), type, std::move(callback)));
}

// The parameters are taken by value because the routine outlives the call that started it;
// references to the caller's arguments would dangle after the wait.
Routine TR_ItemDetail::PlayEffect(Ref<ui::Button> button, TypeButton type, Callback callback) {
  const Ref<ParticleSystem> effect = m_particleGroup[static_cast<int>(type)];
  // The holder is switched on before Play, as an effect beneath an inactive parent would not be
  // seen.
  if (SceneObject* holder = effect->Object().Parent()) holder->SetActive(true);
  const float duration = effect->duration;
  effect->Play();
  co_await Seconds(duration);
  // Enabled before the callback, so the button works again even when the callback drops the start.
  button->SetInteractable(true);
  callback(true);
}

void TR_ItemDetail::EditorBinding_PlayBtn() {
  // The row is picked now and captured by the steps below. Reading currentItem after the wait
  // could start whichever level the card shows by then.
  const LevelDataVXLData& level = *currentItem;
  OnPlayEffect(BtnPlay, TypeButton::Free, [this, &level](bool) {
    if (!MenuTakesStarts()) return;
    LevelManager::Instance()->ShowInterstitial(
        "FreeSong",
        [this, &level] {
          PlayGame(level, [this, &level] { OnPlayGame(level, TypeButton::Free); });
        },
        &level);
  });
}

void TR_ItemDetail::EditorBinding_PlayAdsBtn() {
  const LevelDataVXLData& level = *currentItem;
  OnPlayEffect(BtnPlayAds, TypeButton::RV, [this, &level](bool) {
    if (!MenuTakesStarts()) return;
    LevelManager::Instance()->ShowRewardedVideo([this, &level](bool) {
      // Asked a second time, as the menu may have left the front while the video was up.
      if (!MenuTakesStarts()) return;
      // While every song is unlocked by the flag, the level is not recorded as the player's own.
      if (!LevelManager::Instance()->enableUnlockSongs) Record().SetFreeLevel(level);
      ShowUnlocked(level);
      PlayGame(level, [this, &level] { OnPlayGame(level, TypeButton::RV); });
    });
  });
}

void TR_ItemDetail::EditorBinding_BuySongBtn() {
  const LevelDataVXLData& level = *currentItem;
  const auto notEnough = [] {
    UIDialog::Open(DialogType::OK, "Notice", "Not enough cash to unlock");
  };
  // Tested before the effect, so a player who is short of coins gets the notice at once. Having
  // exactly the price is enough: 500 coins buy a level that costs 500 and leave 0.
  if (Record().coin < level.CoinToUnlock) return notEnough();
  OnPlayEffect(BtnBuySong, TypeButton::Coin, [this, &level, notEnough](bool) {
    if (!MenuTakesStarts()) return;
    // Another card may have spent the coins during the effect.
    if (Record().coin < level.CoinToUnlock) return notEnough();
    if (!LevelManager::Instance()->enableUnlockSongs) Record().SetFreeLevel(level);
    Record().AddCoin(-level.CoinToUnlock);
    ShowUnlocked(level);
    PlayGame(level, [this, &level] { OnPlayGame(level, TypeButton::Coin); });
  });
}

void TR_ItemDetail::ShowUnlocked(const LevelDataVXLData& level) {
  // The card may show another level by now, whose buttons must not change. That level's card is
  // drawn from the record when it is next filled.
  if (currentItem == &level) ShowButtons(true, false, false);
}

void TR_ItemDetail::PlayGame(const LevelDataVXLData& level, const Action& action) {
  LevelManager& levels = *LevelManager::Instance();
  // A first play while no offer is due only moves the counter one step towards the next offer and
  // starts at once. When the offer is due the counter is left alone here; the popup moves it if
  // the player picks autoplay.
  if (!levels.IsAutoplayReady() && !Record().IsPlayedLevel(level)) {
    levels.AutoplayIndex += 1;
    return action();
  }
  // Due, or a replay: the offer starts the song once the player has answered.
  const Ref<UIGenericPopup> popups = UIGenericPopup::Instance;
  // Without a popup nobody could answer, and the song would never start.
  if (!popups || !popups->AutoplayPopup()) return action();
  popups->AutoplayPopup()->EnablePopup(true, true, action, &level);
}

void TR_ItemDetail::OnPlayGame(const LevelDataVXLData& level, TypeButton typeButton) {
  if (GameTrackingGlobalVariables::location == "EndGame") {
    // Started over the results: the song that ended makes way first.
    Gameplay::Instance()->ClearGameplay();
    GUIManager::instance()->HideGUI(GUIName::GUI_UIEndGameHandler);
  }
  LevelManager& levels = *LevelManager::Instance();
  // The row is looked up again by its ID, and the load comes before the tracking below, which
  // reads currentLevelDetail for the song's name.
  levels.LoadSelectedLevel(
      ConfigManager::Require<LevelDataVXLCollection>().GetLevelDataByLevelDataID(level.LevelDataID),
      PlayMode::NormalMode, false);
  GUIManager::instance()->HideGUI(GUIName::GUI_UIMainMenuHandler);

  GameTrackingManager& tracking = *GameTrackingManager::Instance();
  const SongDataVXLData* song = levels.currentLevelDetail->GetSongData();
  // A level without a song row is still reported, with an empty name.
  tracking.productTracking.TrackGameStart(song ? song->SongName : std::string());
  tracking.productTracking.TrackSongStartTab(levels.currentTabID);
  tracking.productTracking.TrackSongStartEnemy(level.EnemyId);
  tracking.ftueTracking.LogSongStart(levels.currentTabID, TypeButtonName(typeButton));
}

}  // namespace lumo
