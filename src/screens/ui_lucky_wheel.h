// The coin wheel: a free spin once a period, or a spin for a rewarded ad at any time. A spin draws
// a row of the wheel's table by its weight, turns the wheel three times and on to that row's
// segment, and pays that row.
#pragma once

#include <vector>

#include "app/gui/gui_base.h"
#include "content/tables/reward_tables.h"
#include "engine/core/math.h"
#include "engine/object/template.h"

namespace lumo {

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

class UIMainMenu;
class tr_StateVisualToggle;

class UILuckyWheel : public GUIBase {
 public:
  static constexpr int kSegments = 6;
  /// How far from a segment's middle the wheel may come to rest, in degrees.
  static constexpr int kRestSpread = 20;

  /// Turned about its z axis; segment k is under the pointer at 60 x k degrees.
  Ref<SceneObject> luckyWheel;
  /// By segment position, the table's Slot - 1.
  std::vector<Ref<ui::Image>> moneyImages;
  std::vector<Ref<ui::Text>> moneyTexts;
  std::vector<Ref<SceneObject>> m_lightEffect;
  /// The segments' colours by rank of amount, the smallest first.
  std::vector<Color> amountSprites;
  Ref<ui::Text> remainTimeText;
  /// On while the free spin is there to take.
  Ref<tr_StateVisualToggle> m_spinBtn;
  Ref<ui::Button> m_freeSpinButton, m_adsSpinButton;
  Ref<SceneObject> startPos, endPos;
  Template coinTemplate;
  int effectCount = 10;

  bool isSpinning = false;
  float finalAngle = 0, startAngle = 0, randomAngle = 0;
  float currentLerpRotationTime = 0, maxLerpRotationTime = 4;
  /// The six rows on the wheel, in table order.
  std::vector<LuckyWheelDataData> slots;
  int totalRate = 0;
  int moneyEarned = 0;
  Ref<UIMainMenu> uiMainMenuNew;

  bool Show(const GUIParams& params = {}) override;
  void Hide(const GUIParams& params = {}) override;
  void OnFrame() override;

  void EditorBinding_FreeSpin();
  void EditorBinding_AdsSpin();
  void EditorBinding_Close();
  void DisplayRemainTimeToNextSpin(int seconds);

  /// A wheel with fewer than six rows, a slot off the wheel or no weight at all does not turn.
  bool CanSpin() const { return m_canSpin; }
  /// The segment under the pointer at that rotation, or -1 on the line between two.
  static int AwardKey(float degrees);

 private:
  void SpinLuckyWheel();
  void FinishSpin();
  void CheckMoneyEarned();
  void DisplayMoneyEffect();
  void ResetUI();
  void InitWheelSlots();
  void UpdateSpinButtons();
  void ResetLightEffect();

  bool m_canSpin = false;
  bool m_subscribed = false;
  /// The segment that the current spin comes to rest on.
  int m_awardKey = -1;
};

}  // namespace lumo
