/*
 * Slides a reel of faces past until loading is finished, then brings the real opponent to the
 * middle. InitPvPLoading resets the state and starts two routines, while OnFrame moves the faces.
 * They meet in three flags: CountMatchingTime clears m_isReadyToRandomEnemy, OnFrame then sets
 * m_isInitSelectedEnemy and m_isRandomEnemyDone in turn, and WaitForEnemy answers the last by
 * showing the names.
 */
#include "screens/tr_pvp_loading.h"

#include <fmt/format.h>

#include "app/gui/gui_manager.h"
#include "app/gui/gui_name.h"
#include "app/lumo_user_data.h"
#include "app/t_system.h"
#include "audio/sound_manager.h"
#include "content/config_manager.h"
#include "content/tables/skin_table.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/object/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "gameplay/level_manager.h"
#include "screens/ui_loading.h"
#include "screens/widgets/worn_face.h"

namespace lumo {
namespace {

float X(const ui::Image& image) {
  return image.Object().Get<ui::RectTransform>()->AnchoredPosition().x;
}

void SetX(ui::Image& image, float x) {
  auto& rect = *image.Object().Get<ui::RectTransform>();
  rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

void Show(const Ref<SceneObject>& object, bool visible) {
  if (object) object->SetActive(visible);
}

}  // namespace

std::string TR_PvPLoading::MatchTime(int seconds) {
  // 3725 seconds is 62 minutes, so 2 within the hour, and 5 seconds: "02:05".
  return fmt::format("{0:02}:{1:02}", seconds / 60 % 60, seconds % 60);
}

void TR_PvPLoading::ShowNames(bool visible) {
  if (m_playerNameText) m_playerNameText->Object().SetActive(visible);
  if (m_enemyNameText) m_enemyNameText->Object().SetActive(visible);
}

void TR_PvPLoading::ShowFace(ui::Image& image, const std::string& id) {
  // Without the level manager or its character table the old sprite stays, but the object still
  // takes the ID as its name.
  if (const Ref<LevelManager> levels = LevelManager::Instance(); levels && levels->characterConfig)
    image.sprite = levels->LoadCharacterAvatar(id);
  image.Object().SetName(id);
}

void TR_PvPLoading::DrawFace(ui::Image& image) {
  // With no skins to draw from, the reel repeats the opponent's own face rather than index an
  // empty list.
  if (m_listBFSkins.empty()) return ShowFace(image, m_enemyID);
  ShowFace(image, m_listBFSkins[Random::Range(0, std::ssize(m_listBFSkins))]);
}

void TR_PvPLoading::InitPvPLoading(const std::string& enemyID, const std::string& songName) {
  ShowNames(false);
  m_enemyID = enemyID;
  if (m_songNameText) m_songNameText->SetText(songName);
  // A full second already on the timer makes the first frame write 00:00 at once.
  m_timer = 1;
  m_currentTime = 0;
  Show(m_matchingAnimation, true);
  if (m_timeText) m_timeText->Object().SetActive(true);
  if (m_vsEffectAnimator) m_vsEffectAnimator->SetInteger("State", 0);

  if (m_playerAvatar) worn_face::Show(*m_playerAvatar);
  m_listBFSkins = ConfigManager::Require<SkinDataCollection>().GetAllBFSkinsID();
  if (m_enemySelected) {
    ShowFace(*m_enemySelected, m_enemyID);
    SetX(*m_enemySelected, ITEM_OFFSET_X);
  }
  for (size_t i = 0; i < m_enemyImages.size(); ++i) {
    if (!m_enemyImages[i]) continue;
    SetX(*m_enemyImages[i], i * ITEM_OFFSET_X);
    DrawFace(*m_enemyImages[i]);
  }
  // Reset before the routines start: m_isRandomEnemyDone left true by an earlier search would let
  // WaitForEnemy end at once.
  m_isReadyToRandomEnemy = true;
  m_isInitSelectedEnemy = false;
  m_isRandomEnemyDone = false;

  // Routines left from an earlier search would stop this reel too soon.
  StopAllRoutines();
  StartRoutine(CountMatchingTime());
  StartRoutine(WaitForEnemy());
  const LumoUserData& record = *TSystem::instance()->lumoUserData;
  if (m_playerNameText) m_playerNameText->SetText(record.playerName);
  if (m_enemyNameText) m_enemyNameText->SetText(record.enemyName);
}

void TR_PvPLoading::OnFrame() {
  if (m_isRandomEnemyDone) return;
  for (const Ref<ui::Image>& image : m_enemyImages) {
    if (!image) continue;
    // With the defaults a face goes from 400 to -400 in 20 frames. The next frame redraws and
    // wraps it or, once loading is done, leaves it there and calls the opponent in.
    if (X(*image) > -ITEM_OFFSET_X) {
      SetX(*image, X(*image) - m_speed);
    } else if (m_isReadyToRandomEnemy) {
      DrawFace(*image);
      SetX(*image, ITEM_OFFSET_X);
    } else {
      m_isInitSelectedEnemy = true;
    }
  }
  m_timer += Time::Delta();
  if (m_timer >= 1) {
    if (m_timeText) m_timeText->SetText(MatchTime(m_currentTime));
    m_timer = 0;
    m_currentTime += 1;
  }
  if (m_isInitSelectedEnemy && m_enemySelected) {
    // From 400 at 40 a frame it stands at 0 after ten frames and at -40 after eleven; the twelfth
    // puts it back to 0 and ends the search.
    if (X(*m_enemySelected) >= 0) {
      SetX(*m_enemySelected, X(*m_enemySelected) - m_speed);
    } else {
      // It rests in the middle of the window.
      SetX(*m_enemySelected, 0);
      m_isRandomEnemyDone = true;
    }
  } else if (m_isInitSelectedEnemy) {
    m_isRandomEnemyDone = true;
  }
}

Routine TR_PvPLoading::CountMatchingTime() {
  co_await Seconds(m_minimumMatchingTime);
  const Ref<UILoading> loading = m_uiLoading;
  // A missing loading screen counts as finished, so the search still ends.
  co_await WaitUntil(
      [loading] { return !loading || loading->CurrentLoadingProgress() == LoadingStep::Finish; });
  m_isReadyToRandomEnemy = false;
  // Gives the reel time to run out before the song may start. With the defaults that takes about
  // 32 frames, against 120 in two seconds at 60 frames a second.
  co_await Seconds(m_minimumMatchingTime);
  if (m_uiLoading) m_uiLoading->SetReadyToStartGameState(true);
}

Routine TR_PvPLoading::WaitForEnemy() {
  co_await WaitUntil([this] { return m_isRandomEnemyDone; });
  if (m_timeText) m_timeText->Object().SetActive(false);
  Show(m_matchingAnimation, false);
  if (m_vsEffectAnimator) m_vsEffectAnimator->SetInteger("State", 1);
  ShowNames(true);
}

void TR_PvPLoading::Reset() { ShowNames(false); }

void TR_PvPLoading::EditorBinding_Close() {
  SoundManager::Instance()->PlayClickButtonSound();
  GUIManager::instance()->HideGUI(GUIName::GUI_UILoadingHandler);
  GUIManager::instance()->ShowGUI(GUIName::GUI_UIMainMenuHandler);
}

}  // namespace lumo
