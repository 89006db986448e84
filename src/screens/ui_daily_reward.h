// The daily reward: a slot for each day of the streak, today's offering its free claim and then a
// five-fold claim after a rewarded ad. It redraws every slot from the player record on each show.
#pragma once

#include <vector>

#include "app/gui/gui_base.h"

namespace lumo {

class TR_ClaimDailyReward;

class UIDailyReward : public GUIBase {
 public:
  /// In day order; as many as the streak has days.
  std::vector<Ref<TR_ClaimDailyReward>> m_claimSlots;

  bool Show(const GUIParams& params = {}) override;
  void Hide(const GUIParams& params = {}) override;
  void ShowDayStreak();
  void EditorBinding_Close();
};

}  // namespace lumo
