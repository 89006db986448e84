/*
 * Takes the game from start-up to a chosen level, and gates its ads. Once first loading is done it
 * builds the catalogue, then goes to the tutorial for a new player or to the main menu for others.
 * LoadSelectedLevel writes the choice into the shared `currentLevelDetail`, from which the
 * loaders, the animation speed and the ad tracking take the current song. The interstitial gate
 * reads the version list that BuildCatalogue fills, so the catalogue must be built first.
 */
#include "gameplay/level_manager.h"

#include "ads/ad_helper.h"
#include "analytics/ftue_tracking.h"
#include "analytics/game_tracking_manager.h"
#include "app/gui/gui_manager.h"
#include "app/gui/gui_name.h"
#include "app/t_system.h"
#include "content/config_manager.h"
#include "content/tables/song_table.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/host/application.h"
#include "engine/io/network.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/gameplay.h"
#include "gameplay/platform_controller.h"
#include "gameplay/tr_character_controller.h"
#include "gameplay/tr_effect_controller.h"
#include "gameplay/tr_vsync_anim.h"
#include "screens/ui_dialog.h"
#include "screens/ui_loading.h"

namespace lumo {
namespace {

constexpr double kAppOpenWindow = 7;

LumoUserData& Record() { return *TSystem::instance()->lumoUserData; }

const LevelDataVXLData& TutorialLevel() {
  return ConfigManager::Require<LevelDataVXLCollection>().GetTutorialLevel();
}

}  // namespace

void LevelManager::OnFirstLoadingDone() {
  BuildCatalogue();
  if (Record().isFirstTimePlay) return LoadTutorial();
  StartRoutine(OpenMainMenu());
}

bool LevelManager::IsListedVersion() const {
  // Empty pieces are kept, and match no real version.
  return std::ranges::find(m_remoteConfigVersionsCheck, Application::Version()) !=
         m_remoteConfigVersionsCheck.end();
}

// Meant to run once: the version list is cleared here, but `allLevels` is only added to, so a
// second run would list its levels twice.
void LevelManager::BuildCatalogue() {
  // Without an ad helper the version list stays empty, so no version counts as listed and no song
  // is hidden.
  const Ref<AdHelper> ads = AdHelper::Find();
  m_remoteConfigVersionsCheck.clear();
  if (ads) {
    for (const std::string_view piece : text::Split(ads->versionCheck, ';'))
      m_remoteConfigVersionsCheck.emplace_back(piece);
  }
  // Songs whose music rights do not cover the listed app versions stay out of the catalogue.
  const bool hideLicensed = ads && ads->checkLicense && IsListedVersion();
  // The catalogue keeps pointers to these rows, so the table must stay in place for as long as
  // `allLevels` is used.
  for (const LevelDataVXLData& level : ConfigManager::Require<LevelDataVXLCollection>()) {
    if (!hideLicensed || !level.GetSongData().CheckLicense) allLevels.push_back(&level);
    // Done for hidden levels too: leaving the catalogue does not stop a level from being recorded
    // as free.
    if (level.GetUnlockType() == UnlockType::FREE) Record().SetFreeLevel(level);
  }
}

// If loading began at 10, the window is still open at 17, since the difference must exceed 7.
bool LevelManager::IsAppOpenWindowOver() const {
  return Time::Real() - AOADelayTime > kAppOpenWindow;
}

Routine LevelManager::OpenMainMenu() {
  co_await WaitUntil([this] { return IsAppOpenWindowOver(); });
  // Closing the search on the loading screen opens the menu early, and by now the player may be
  // in a song; the menu must not come up over it.
  if (!GUIManager::instance()->IsShowed(GUIName::GUI_UILoadingHandler)) co_return;
  GUIManager::instance()->HideGUI(GUIName::GUI_UILoadingHandler);
  GUIManager::instance()->ShowGUI(GUIName::GUI_UIMainMenuHandler);
}

void LevelManager::LoadTutorial() {
  // LoadJsonData and LoadAudioClip take their song from the selection, so it is set before either
  // is called.
  currentLevelDetail->levelData = &TutorialLevel();
  // Start-up and level loading share this screen; it is closed first and then shown again with the
  // level's configuration.
  GUIManager::instance()->HideGUI(GUIName::GUI_UILoadingHandler);
  ShowLoadingScreen(TutorialLevel(), PlayMode::NormalMode, {}, {}, {});

  LoadJsonData([this](bool chartLoaded) {
    if (!chartLoaded) return;  // The loading screen's own attempt reports that.
    // The audio is asked for only after the chart has come, because LoadAudioClip records the
    // whole song as downloaded.
    LoadAudioClip([this](bool audioLoaded) {
      const auto loading = GUIManager::instance()->GetGUI<UILoading>(GUIName::GUI_UILoadingHandler);
      if (!loading->IsActiveAndEnabled())
        return;  // The player has already been told, and has left.
      if (!audioLoaded) return loading->ShowPopupError(LoadingStep::LoadAudioClip);
      // Reads the generator's chart, so it must come after the chart has loaded.
      ReadChartTotals();
      ShowTutorial();
    });
  });
}

void LevelManager::ShowTutorial() {
  // The `true` keeps LoadSelectedLevel from opening the loading screen a second time, as
  // LoadTutorial has shown it already.
  LoadSelectedLevel(TutorialLevel(), PlayMode::NormalMode, true);
}

void LevelManager::LoadSelectedLevel(const LevelDataVXLData& level, PlayMode playMode,
                                     bool isTutorialLevel, std::string playerID,
                                     std::string enemyID, std::string midID) {
  if (playMode == PlayMode::NormalMode) Record().SetPlayedLevel(level);
  // Events left from the level before would otherwise put their characters into the list that
  // OnLoadParam makes.
  allParamData.clear();
  CurrentLevelDetail& detail = *currentLevelDetail;
  // The selection is written before the loading screen opens, since loading looks up its song
  // there and drops results for any other.
  detail.levelData = &level;
  detail.playMode = playMode;
  detail.levelMode = LevelMode::BattleMode;
  TR_VsyncAnim::Instance()->InitData();
  if (!isTutorialLevel)
    ShowLoadingScreen(level, playMode, std::move(playerID), std::move(enemyID), std::move(midID));

  SetBackground(level.BackgroundId);
  // Speed and money are both looked up by the difficulty saved for this level, so it is read
  // before them.
  detail.currentDifficulty =
      static_cast<DifficultyType>(Record().GetLevelDifficulty(level.LevelDataID));
  detail.currentSpeed = level.GetLevelSpeedData(detail.currentDifficulty);
  Gameplay::Instance()->platform->LoadPlatformSpeed(detail.currentSpeed);
  currentMoneyEarned = level.GetLevelMoneyEarnedData(detail.currentDifficulty);
  detail.currentGameplayMode = level.GetGameplayMode();
}

void LevelManager::ShowLoadingScreen(const LevelDataVXLData& level, PlayMode playMode,
                                     std::string playerID, std::string enemyID, std::string midID) {
  // Each id falls back by itself: given only an enemy id, the player and the middle character
  // still come from the level.
  const UILoading::UIConfig config{LoadingType::LoadLevel,
                                   playMode,
                                   &level,
                                   playerID.empty() ? level.PlayerId : playerID,
                                   enemyID.empty() ? level.EnemyId : enemyID,
                                   midID.empty() ? level.MidId : midID};
  GUIManager::instance()->ShowGUI(GUIName::GUI_UILoadingHandler, config);
}

void LevelManager::StartLevel() { Gameplay::Instance()->OnLoadLevelDone(); }

void LevelManager::SetBackground(const std::string& backgroundID) {
  const BackgroundConfig* background = backgroundConfig->GetBackgroundByBackgroundID(backgroundID);
  if (!background) {
    // An empty id simply leaves the background as it is; only a name that is not in the table is
    // worth a warning.
    if (!backgroundID.empty()) Log::Warning("There is no background \"{}\"", backgroundID);
    return;
  }
  currentBG->sprite = background->backgroundSprite;
  TR_EffectController::Instance()->SetUpCameraFocus(*background);
}

void LevelManager::ActiveCameraInGame(bool active) {
  for (const Ref<Camera>& camera : {m_mainCam, m_gameplayCam}) camera->Object().SetActive(active);
  for (const Ref<Camera>& camera : {m_skinBFCam, m_skinGFCam, m_enemyCam})
    camera->Object().SetActive(!active);
}

float LevelManager::AnimationSpeed() const {
  const SongDataVXLData* song = currentLevelDetail->GetSongData();
  // A song at twice the base tempo animates at speed 2; with no song selected the speed is 1.
  return song ? song->BPM / TR_CharacterController::kBaseBpm : 1;
}

bool LevelManager::IsInterstitialAllowed() const {
  if (enableNoAds) return false;
  const Ref<AdHelper> ads = AdHelper::Instance();
  // Interstitials are held back only when the remote switch is on and this version is listed.
  // Without a helper the answer is yes, so a caller that shows an ad must test for the helper
  // itself.
  return !ads || !ads->reduceIS || !IsListedVersion();
}

void LevelManager::ShowInterstitial(const std::string& i_location, Action i_callback,
                                    const LevelDataVXLData* i_levelData) {
  const Ref<AdHelper> ads = AdHelper::Instance();
  if (ads && IsInterstitialAllowed()) {
    FTUETrackingGlobalVariables::location = i_location;
    if (Network::IsReachable()) {
      const auto success = [this, i_callback, i_levelData] {
        // Looked up once the ad has been shown, not when it is asked for. Without a level given,
        // the song selected by then is the one tracked; a level given is held by pointer and must
        // outlive the ad.
        const SongDataVXLData* song =
            i_levelData ? &i_levelData->GetSongData() : currentLevelDetail->GetSongData();
        GameTrackingManager::Instance()->productTracking.TrackInterstitialShow(
            song ? song->SongName : std::string());
        if (i_callback) i_callback();
      };
      // A failed ad still runs the callback, so that whatever waits behind it goes on.
      const auto failure = [i_callback] {
        if (i_callback) i_callback();
      };
      ads->ShowInterstitial(success, failure, ClickShowAdsType::IntertitialAds);
      // From here the handlers run the callback; falling through would run it a second time.
      // Without a network, the line at the end runs it instead.
      return;
    }
  }
  if (i_callback) i_callback();
}

void LevelManager::ShowRewardedVideo(DoneCallback i_callback) {
  const Ref<AdHelper> ads = AdHelper::Instance();
  if (!ads || !ads->IsRewardVideoAvailable()) {
    UIDialog::Open(DialogType::OK, "Notice", "No ads available, please try again later!");
    return;
  }
  if (enableNoAds) {
    // The callback hears false when the no-ads switch skips the video, and true once a video has
    // been watched, so a caller must look at the value before giving a reward.
    if (i_callback) i_callback(false);
    return;
  }
  const auto watched = [this, i_callback] {
    const SongDataVXLData* song = currentLevelDetail->GetSongData();
    GameTrackingManager::Instance()->productTracking.TrackRewardedVideoShow(song ? song->SongName
                                                                                 : std::string());
    if (i_callback) i_callback(true);
  };
  ads->ShowRewardVideo(RewardType::Ruby, watched, {}, {});
}

}  // namespace lumo
