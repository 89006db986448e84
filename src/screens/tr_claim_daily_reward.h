// One day's slot of the daily reward: its day and amount, and how it looks by whether it is
// claimed, waiting for the free claim or waiting for the five-fold claim after an ad.
#pragma once

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/template.h"

namespace lumo {

namespace ui {
class Image;
class Text;
}  // namespace ui

class tr_StateVisualToggle;

class TR_ClaimDailyReward : public Component {
 public:
  static constexpr float m_startEffectScale = 1.5f;
  static constexpr float m_EndEffectScale = 0.8f;
  static constexpr float m_scaleDuration = 0.8f;

  Ref<ui::Text> m_TitleText, m_moneyText;
  Ref<ui::Image> m_lightBGEffect;
  Ref<SceneObject> m_claimedShadow, m_claimedStamp;
  /// On shows the free claim, off the five-fold claim.
  Ref<tr_StateVisualToggle> m_buttonsToggle;
  Color m_claimColor, m_claimX5Color;
  Ref<SceneObject> startPos, endPos;
  Template coinTemplate;
  int m_effectCount = 10;
  int m_money = 0;

  void SetSlotValue(int day, int money, int totalSlots);
  void SetSlotClaimed();
  void SetSlotNotClaimed();
  void SetSlotReadyToClaim();
  void SetSlotReadyToClaimX5();
  void EditorBinding_Claim();
  void EditorBinding_ClaimX5();
  void DisplayMoneyEffect();

 private:
  void ShowButtons(bool visible);
  /// Set while this slot is today's, so that a slot of another day takes no claim.
  bool m_isToday = false;
};

}  // namespace lumo
