/*
 * Fills the loading bar while a coroutine waits out either start-up or one level's downloads. Show
 * picks the configuration, opens a new showing and starts the matching routine. For a level, the
 * loader callbacks end in FinishStep, which moves m_currentLoadingProgress on; the routine waits
 * for that value before it starts the next step. The bar's tween doubles as the step's time limit,
 * so a failed or an overdue step ends in the same error dialog. Hide closes the showing and stops
 * the tween.
 */
#include "screens/ui_loading.h"

#include <fmt/format.h>

#include "analytics/firebase_manager.h"
#include "analytics/game_tracking_manager.h"
#include "app/game_initial_manager.h"
#include "app/gui/gui_manager.h"
#include "app/gui/gui_name.h"
#include "app/t_system.h"
#include "audio/sound_manager.h"
#include "content/config_manager.h"
#include "content/tables/song_table.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "gameplay/level_generator.h"
#include "gameplay/level_manager.h"
#include "gameplay/tr_pvp_manager.h"
#include "gameplay/ui_gameplay.h"
#include "screens/tr_pvp_loading.h"
#include "screens/ui_dialog.h"
#include "screens/widgets/tr_branching_activator.h"

namespace lumo {
namespace {

constexpr float kCharactersTimeOut = 90;
constexpr double kAdsConfigTimeOut = 10;
constexpr double kAppPlatformTimeOut = 10;

LumoUserData& Record() { return *TSystem::instance()->lumoUserData; }

/// The funnel's record is loaded, and its events have somewhere to go: the first of them is sent
/// once per installation, so it must not be dropped for want of a started analytics platform. A
/// platform that has not settled after `waitStart` plus the time-out is given up on.
bool IsFunnelReady(double waitStart) {
  if (!GameTrackingManager::Instance()->ftueTracking.isInitDone) return false;
  const auto firebase = FirebaseManager::Instance();
  if (!firebase || firebase->IsStartupSettled()) return true;
  if (Time::Real() - waitStart < kAppPlatformTimeOut) return false;
  Log::Warning("The app platform has not started in {} s; loading goes on without it",
               kAppPlatformTimeOut);
  return true;
}

/// The ad settings have been read after a fetch, or no fetch will ever be reported, or the
/// platform has been given up on already.
bool IsAdsConfigReady() {
  const auto starter = GameInitialManager::Instance();
  const auto firebase = FirebaseManager::Instance();
  return (starter && starter->isInitialAdsConfig) || !firebase || !firebase->WillReportFetch() ||
         !firebase->IsStartupSettled();
}

}  // namespace

bool UILoading::Show(const GUIParams& params) {
  Record().isFirstTimeInstallGame = false;
  // Without a parameter the last configuration is used again; on a first showing that is the
  // start-up default.
  m_uiConfig = params.Get<UIConfig>(0, m_uiConfig);
  // Replaces any earlier showing, which cuts off loader callbacks still tied to it.
  m_showing.emplace();
  const bool shown = GUIBase::Show(params);  // First, because loading may end by hiding the screen.
  StartLoading();
  return shown;
}

// The end event is sent only while a showing is open, so a second Hide logs nothing. A tween left
// running would raise the error dialog after the screen has gone.
void UILoading::Hide(const GUIParams& params) {
  if (m_showing && m_uiConfig.loadingType == LoadingType::LoadLevel)
    GameTrackingManager::Instance()->ftueTracking.LogEndLoadingInGame();
  m_showing.reset();
  currentTween.Kill();
  if (m_pvpLoading) m_pvpLoading->Reset();
  GUIBase::Hide(params);
}

void UILoading::StartLoading() {
  m_loadingLevel = m_uiConfig.levelData;
  m_branches->SetActive(static_cast<int>(m_uiConfig.levelMode), true);
  StartRoutine(m_uiConfig.loadingType == LoadingType::LoadLevel ? StartLevelLoading()
                                                                : StartGameLoading());
}

Routine UILoading::StartGameLoading() {
  const Ref<LevelManager> levels = LevelManager::Instance();
  levels->AOADelayTime = Time::Real();
  UpdateLoadingValue(0);
  const double funnelWaitStart = Time::Real();
  co_await WaitUntil([funnelWaitStart] { return IsFunnelReady(funnelWaitStart); });
  GameTrackingManager::Instance()->ftueTracking.LogActionPhase();
  co_await WaitUntil([] { return ConfigManager::instance()->isInitial; });

  UpdateLoadingValue(50);
  const Ref<TSystem> system = TSystem::instance();
  system->RequestAppTrackingTransparency();
  system->SetUpISMetadata();
  system->SaveUserData();
  // Remote configuration that stays silent holds nothing up: the defaults serve.
  const double adsConfigWaitStart = Time::Real();
  co_await WaitUntil([adsConfigWaitStart] {
    return IsAdsConfigReady() || Time::Real() - adsConfigWaitStart >= kAdsConfigTimeOut;
  });

  UpdateLoadingValue(90);
  co_await NextFrame();
  SoundManager::Instance()->SetChannelMute(SoundManager::kMusicChannel, !Record().isEnableBGSound);
  SoundManager::Instance()->SetChannelMute(SoundManager::EFFECT_CHANNEL, !Record().isEnableSFX);
  system->isLoadingDone = true;
  levels->OnFirstLoadingDone();
  // On a first play the routine ends here, with the bar left at 90 and no next song requested.
  if (Record().isFirstTimePlay) {
    GameTrackingManager::Instance()->ftueTracking.LogLoadingEnd();
    co_return;
  }
  UpdateLoadingValue(97);
  levels->OnLoadNextSongFirstInGame();
}

Routine UILoading::StartLevelLoading() {
  const Ref<LevelManager> levels = LevelManager::Instance();
  GameTrackingManager::Instance()->ftueTracking.LogStartLoadingInGame();
  // Must go back to the first step: after an earlier level the value is still Finish, and the
  // waits on it below would pass at once.
  m_currentLoadingProgress = LoadingStep::LoadJson;
  m_isReadyToStartGame = true;
  if (m_uiConfig.levelMode == PlayMode::PvPMode && m_pvpLoading && m_loadingLevel) {
    // Cleared before the search starts, so that a ready state set during the call is not
    // overwritten.
    m_isReadyToStartGame = false;
    m_pvpLoading->InitPvPLoading(m_uiConfig.enemyID, m_loadingLevel->GetSongData().SongName);
  }

  OnLoadingProgress(0, 30, TIME_OUT);
  levels->LoadJsonData(WhileShown(&UILoading::OnLoadJsonFinish));
  co_await WaitUntil([this] { return m_currentLoadingProgress > LoadingStep::LoadJson; });

  OnLoadingProgress(31, 60, TIME_OUT);
  levels->LoadAudioClip(WhileShown(&UILoading::OnLoadAudioClipFinish));
  co_await WaitUntil([this] { return m_currentLoadingProgress > LoadingStep::LoadAudioClip; });

  OnLoadingProgress(61, 99, kCharactersTimeOut);
  co_await LoadExtraSingers();
  LoadCharacters();
  co_await WaitUntil([this] { return m_currentLoadingProgress > LoadingStep::LoadCharacters; });

  // The downloads are done, so the time limit ends here; the waits below may take longer without
  // raising an error.
  currentTween.Kill();
  co_await WaitUntil(
      [levels] { return !Record().isFirstTimePlay || levels->IsAppOpenWindowOver(); });
  UpdateLoadingValue(99);
  co_await WaitUntil([this] { return m_isReadyToStartGame; });
  OpenHud();
}

Routine UILoading::LoadExtraSingers() {
  LevelManager& levels = *LevelManager::Instance();
  // Shared with the callbacks, so a download that ends after this routine is gone still has a
  // counter to write to. Only successes count down.
  const auto left = std::make_shared<size_t>(levels.ListEveryoneSingsItCharId().size());
  for (const std::string& id : levels.ListEveryoneSingsItCharId()) {
    levels.DownloadParamCharacterData(id, [left](bool loaded) { *left -= loaded; });
  }
  co_await WaitUntil([&] { return *left == 0; });
}

// With no level there is nothing to fetch, and the step counts as done. The IDs BF and GF are
// replaced by the skins in the record; the result is stored in m_uiConfig because OpenHud passes
// the player's ID on.
void UILoading::LoadCharacters() {
  if (!m_loadingLevel) return OnLoadCharactersFinish(true);
  if (m_loadingLevel->PlayerId == "BF") m_uiConfig.playerID = Record().currentBFSkinID;
  if (m_loadingLevel->MidId == "GF") m_uiConfig.midID = Record().currentGFSkinID;
  LevelManager::Instance()->LoadAllCharacters(m_uiConfig.playerID, m_uiConfig.enemyID,
                                              m_uiConfig.midID,
                                              WhileShown(&UILoading::OnLoadCharactersFinish));
}

void UILoading::OpenHud() {
  LevelManager& levels = *LevelManager::Instance();
  levels.ActiveCameraInGame(true);
  const UIGameplay::UIConfig config{levels.currentLevelDetail, m_uiConfig.levelMode,
                                    m_uiConfig.playerID, m_uiConfig.enemyID};
  GUIManager::instance()->ShowGUI(GUIName::GUI_UIGameplayHandler, config);
  Hide({});
}

// Needs an open showing: m_showing is dereferenced here, so call it only between Show and Hide.
std::function<void(bool)> UILoading::WhileShown(void (UILoading::*onFinish)(bool)) {
  return TiedTo(*m_showing, std::bind_front(onFinish, this));
}

// The chart's totals, battle set-up and parameters are handled before the step is finished, so the
// audio step does not start ahead of them. A failed load skips them all.
void UILoading::OnLoadJsonFinish(bool loaded) {
  if (loaded) {
    LevelManager& levels = *LevelManager::Instance();
    const LevelData& chart = *levels.levelGenerator->levelData;
    levels.ReadChartTotals();
    if (levels.IsBattle()) TR_PvPManager::Instance()->SetupPvPLevel(chart);
    levels.allParamData.insert(levels.allParamData.end(), chart.param.begin(), chart.param.end());
    levels.OnLoadParam();
  }
  FinishStep(LoadingStep::LoadJson, loaded);
}

// Adding one to the step gives the next: LoadJson, 0, becomes LoadAudioClip, 1. A failure leaves
// the progress where it was, so the routine stays at its wait while the dialog is open.
void UILoading::FinishStep(LoadingStep step, bool loaded) {
  if (!loaded) return ShowPopupError(step);
  m_currentLoadingProgress = static_cast<LoadingStep>(static_cast<int>(step) + 1);
}

void UILoading::UpdateLoadingValue(int value) {
  m_percentageText->SetText(fmt::format("{0}%", value));
  slider->SetValue(value);
}

// Kills the previous run first, or its completion would report a time-out during a later step.
// From 0 to 30 in 30 s averages one percent a second; 61 to 99 in 90 s is about 0.4. The step is
// read when the tween completes, so the dialog names the one still pending.
void UILoading::OnLoadingProgress(int minimumCap, int maximumCap, float duration) {
  currentTween.Kill();
  UpdateLoadingValue(minimumCap);
  currentTween = tween::Value(this, minimumCap, maximumCap, duration, [this](int value) {
                   UpdateLoadingValue(value);
                 }).OnComplete([this] { ShowPopupError(m_currentLoadingProgress); });
}

void UILoading::ShowPopupError(LoadingStep step) {
  constexpr const char* kMessages[] = {"Download song data error.\n Please check your connection",
                                       "Download audio error.\n Please check your connection",
                                       "Download characters error.\n Please check your connection"};
  // The messages are indexed by step; Finish has none, so the previous text is kept rather than
  // reading past the array.
  if (step != LoadingStep::Finish) errorMsg = kMessages[static_cast<int>(step)];
  currentTween.Kill();
  const Action leave = TiedTo(this, [this] { ButtonOkDialogOnClick(); });
  UIDialog::Open(DialogType::OK, "Notice", errorMsg, leave, leave, leave);
}

void UILoading::ButtonOkDialogOnClick() { LevelManager::Instance()->ButtonOkDialogOnClick(); }

}  // namespace lumo
