/*
 * Draws a weighted prize, pays it at once and only then turns the wheel towards it. Show checks
 * the table through InitWheelSlots, and neither spin button does anything unless that check passed
 * and the wheel is at rest. SpinLuckyWheel fixes the resting angle and the payment; OnFrame merely
 * turns the wheel there, and FinishSpin shows the result. The time left for the free spin is kept
 * by the main menu, whose signal drives the clock here.
 */
#include "screens/ui_lucky_wheel.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <fmt/format.h>

#include "analytics/game_tracking_global.h"
#include "analytics/game_tracking_manager.h"
#include "app/gui/gui_manager.h"
#include "app/gui/gui_name.h"
#include "app/t_system.h"
#include "audio/sound_manager.h"
#include "content/config_manager.h"
#include "engine/core/date_time.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/object/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/game_play_constant.h"
#include "gameplay/level_manager.h"
#include "screens/ui_main_menu.h"
#include "screens/widgets/coin_burst.h"
#include "screens/widgets/tr_state_visual_toggle.h"

namespace lumo {
namespace {

constexpr float kFullTurns = 1080;

LumoUserData& Record() { return *TSystem::instance()->lumoUserData; }
FTUETracking& Funnel() { return GameTrackingManager::Instance()->ftueTracking; }

// fmod keeps the sign, so -30 stays -30 and needs the added turn to become 330.
float Normalised(float degrees) {
  const float z = std::fmod(degrees, 360.0f);
  return z < 0 ? z + 360 : z;
}

}  // namespace

bool UILuckyWheel::Show(const GUIParams& params) {
  Funnel().LogOpenUISpin();
  GameTrackingGlobalVariables::location = "LuckyWheel";
  if (!m_subscribed) {
    uiMainMenuNew = GUIManager::instance()->GetGUI<UIMainMenu>(GUIName::GUI_UIMainMenuHandler);
    if (uiMainMenuNew) {
      uiMainMenuNew->sig_onUpdateLuckyWheelTime.Connect(this,
                                                        &UILuckyWheel::DisplayRemainTimeToNextSpin);
      m_subscribed = true;
    }
  }
  // The order matters: ResetUI reads the time left from the menu found above and zeroes totalRate,
  // which InitWheelSlots then computes.
  ResetUI();
  InitWheelSlots();
  return GUIBase::Show(params);
}

void UILuckyWheel::Hide(const GUIParams& params) {
  // A spin cut short was paid when it began; the balance on the menu catches up here.
  if (std::exchange(isSpinning, false)) {
    SoundManager::Instance()->StopLoopEffectSound();
    if (uiMainMenuNew) uiMainMenuNew->DisplayCoin();
  }
  Funnel().CloseUISpin();
  GameTrackingGlobalVariables::location = "Mainmenu";
  GUIBase::Hide(params);
}

void UILuckyWheel::ResetUI() {
  totalRate = 0;
  startAngle = 0;
  isSpinning = false;
  if (luckyWheel) luckyWheel->GetTransform().SetLocalEuler({0, 0, 0});
  ResetLightEffect();
  StopAllRoutines();
  const int left = uiMainMenuNew ? uiMainMenuNew->remainTimeForFreeSpin : 0;
  if (m_spinBtn) m_spinBtn->SetState(left <= 0);
  DisplayRemainTimeToNextSpin(left);
}

void UILuckyWheel::InitWheelSlots() {
  const auto& table = ConfigManager::Require<LuckyWheelDataCollection>();
  slots.clear();
  for (int row = 0; row < std::min(table.Count(), kSegments); ++row) slots.push_back(*table[row]);

  // Only the six rows on the wheel take part in the draw, each for its own segment.
  std::vector<bool> taken(kSegments, false);
  bool placed = static_cast<int>(slots.size()) == kSegments;
  for (const LuckyWheelDataData& row : slots) {
    const int at = row.Slot - 1;
    // The range tests come first, so taken is only indexed with 0 to 5. Slots must be 1 to 6, each
    // used once; a single bad row keeps the whole wheel from turning.
    if (at < 0 || at >= kSegments || taken[at] || row.Rate < 0) placed = false;
    if (placed) taken[at] = true;
  }
  totalRate = 0;
  for (const LuckyWheelDataData& row : slots) totalRate += std::max(row.Rate, 0);
  m_canSpin = placed && totalRate > 0;
  UpdateSpinButtons();
  if (!placed) return;

  // Amounts rise; of equal amounts the later row ranks lower.
  std::vector<int> order(slots.size());
  std::iota(order.begin(), order.end(), 0);
  // Amounts 50, 20, 50 sort to rows 0, 2, 1 and reverse to 1, 2, 0. A stable rising sort would
  // give 1, 0, 2 instead.
  std::ranges::stable_sort(order, [&](int a, int b) { return slots[a].Amount > slots[b].Amount; });
  std::ranges::reverse(order);
  for (int rank = 0; rank < static_cast<int>(order.size()); ++rank) {
    const LuckyWheelDataData& row = slots[order[rank]];
    const size_t at = row.Slot - 1;
    if (at < moneyImages.size() && moneyImages[at] && !amountSprites.empty())
      moneyImages[at]->color = amountSprites[std::min<size_t>(rank, amountSprites.size() - 1)];
    if (at < moneyTexts.size() && moneyTexts[at])
      moneyTexts[at]->SetText(fmt::format("+{0}", row.Amount));
  }
}

void UILuckyWheel::UpdateSpinButtons() {
  // Both are ignored while the wheel turns, so neither looks as though it could be pressed.
  for (const Ref<ui::Button>& button : {m_freeSpinButton, m_adsSpinButton}) {
    if (button) button->SetInteractable(m_canSpin && !isSpinning);
  }
}

void UILuckyWheel::ResetLightEffect() {
  for (const Ref<SceneObject>& light : m_lightEffect) {
    if (light) light->SetActive(false);
  }
}

// 3725 seconds read 1:02:05. At zero the button switches over and the old text is left as it is.
void UILuckyWheel::DisplayRemainTimeToNextSpin(int seconds) {
  if (seconds <= 0) {
    if (m_spinBtn) m_spinBtn->SetState(true);
    return;
  }
  if (remainTimeText)
    remainTimeText->SetText(
        fmt::format("{0:0}:{1:02}:{2:02}", seconds / 3600, seconds / 60 % 60, seconds % 60));
}

void UILuckyWheel::EditorBinding_FreeSpin() {
  if (isSpinning || !m_canSpin) return;
  Funnel().SpinFree();
  if (m_spinBtn) m_spinBtn->SetState(false);
  // Without this the time would still stand at its maximum after an earlier spin, and the next
  // frame would end the new one.
  currentLerpRotationTime = 0;
  SpinLuckyWheel();
  const int period = GamePlayConstant::Instance()->TIME_TO_NEXT_FREE_SPIN;
  if (uiMainMenuNew) {
    uiMainMenuNew->remainTimeForFreeSpin = period;
    uiMainMenuNew->UpdateNoticeDotLuckyWheel();
  }
  DisplayRemainTimeToNextSpin(period);
  Record().timeLastFreeSpin = DateTime::Now();
}

void UILuckyWheel::EditorBinding_AdsSpin() {
  if (isSpinning || !m_canSpin) return;
  Funnel().SpinRewardedVideo();
  LevelManager::Instance()->ShowRewardedVideo(TiedTo(this, [this](bool) {
    // Tested again because the ad ran in between: another spin may have begun, or the table may
    // have been read anew.
    if (isSpinning || !m_canSpin) return;
    currentLerpRotationTime = 0;
    SpinLuckyWheel();
  }));
}

void UILuckyWheel::EditorBinding_Close() {
  SoundManager::Instance()->PlayClickButtonSound();
  LevelManager::Instance()->ShowInterstitial("Spin");
  Hide();
}

// A segment covers 25 degrees on either side of its middle, so 95 to 145 is key 2, and 30 falls
// between two. Segment 0 straddles the zero mark and needs its own test.
int UILuckyWheel::AwardKey(float degrees) {
  const float z = Normalised(degrees);
  if (z >= 335 || z <= 25) return 0;
  for (int key = 1; key < kSegments; ++key) {
    if (z >= 60 * key - 25 && z <= 60 * key + 25) return key;
  }
  return -1;
}

void UILuckyWheel::SpinLuckyWheel() {
  ResetLightEffect();
  SoundManager::Instance()->PlayLoopSpinSound();

  // The first row whose running sum reaches the drawn number wins. With weights 10, 30 and 60 the
  // sums are 10, 40 and 100, so 35 picks the second row. A row of weight zero adds nothing to the
  // sum and is passed over.
  const int drawn = Random::Range(1, totalRate + 1);
  int sum = 0;
  int drawnRow = kSegments - 1;
  for (int row = 0; row < kSegments; ++row) {
    sum += std::max(slots[row].Rate, 0);
    if (sum >= drawn) {
      drawnRow = row;
      break;
    }
  }
  // The wheel comes to rest somewhere on the drawn row's own segment.
  const int segment = slots[drawnRow].Slot - 1;
  // The spread of 20 stays inside the 25 degrees that AwardKey accepts, so the segment read back
  // is the one drawn. Segment 2 with an offset of -15 rests at 105; randomAngle is then 255 and
  // finalAngle -1335, which normalises to 105 again.
  const float rest = Normalised(60.0f * segment + Random::Range(-kRestSpread, kRestSpread + 1));
  randomAngle = Normalised(360 - rest);
  finalAngle = -(randomAngle + kFullTurns);
  isSpinning = true;
  UpdateSpinButtons();
  if (startPos) startPos->DestroyChildren();

  // Paid now, from where the wheel will stop, so that a spin cut short by closing the screen or
  // quitting is still paid, and only once.
  CheckMoneyEarned();
}

void UILuckyWheel::CheckMoneyEarned() {
  m_awardKey = AwardKey(finalAngle);
  for (const LuckyWheelDataData& row : slots) {
    if (row.Slot - 1 == m_awardKey) moneyEarned = row.Amount;
  }
  Record().AddCoin(moneyEarned);
}

void UILuckyWheel::OnFrame() {
  GUIBase::OnFrame();
  if (!isSpinning) return;
  currentLerpRotationTime = std::min(currentLerpRotationTime + Time::Delta(), maxLerpRotationTime);
  const float t = currentLerpRotationTime / maxLerpRotationTime;
  // Eases in and out: a t of 0.25 gives about 0.10 and 0.5 gives 0.5, and the speed is zero at
  // both ends.
  const float s = std::clamp(t * t * t * (t * (6 * t - 15) + 10), 0.0f, 1.0f);
  if (luckyWheel)
    luckyWheel->GetTransform().SetLocalEuler({0, 0, startAngle + s * (finalAngle - startAngle)});
  if (currentLerpRotationTime < maxLerpRotationTime) return;
  isSpinning = false;
  UpdateSpinButtons();
  // The same position as a smaller number: -1335 becomes -255. The next target is at or below
  // -1080, so the next spin still turns by more than 720 degrees.
  startAngle = std::fmod(finalAngle, 360.0f);
  FinishSpin();
}

void UILuckyWheel::FinishSpin() {
  if (m_awardKey >= 0 && m_awardKey < static_cast<int>(m_lightEffect.size()) &&
      m_lightEffect[m_awardKey])
    m_lightEffect[m_awardKey]->SetActive(true);
  SoundManager::Instance()->PlaySpinClaimSound();
  if (uiMainMenuNew) uiMainMenuNew->DisplayCoin();
  DisplayMoneyEffect();
}

void UILuckyWheel::DisplayMoneyEffect() {
  if (effectCount > 0 && startPos && endPos)
    coin_burst::Fly(*startPos, *endPos, coinTemplate, effectCount);
}

}  // namespace lumo
