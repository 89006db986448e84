// The hidden developer panel for trying out the meta-game: unlock every song, add or remove coins,
// let songs play themselves, skip ads, and wipe the preference store. A hidden trigger opens it.
#pragma once

#include <string>

#include "app/singleton_mono.h"

namespace lumo {

namespace ui {
class Text;
}

class tr_StateVisualToggle;

class tr_CheatManager : public SingletonMono<tr_CheatManager> {
 public:
  static constexpr int kCoinGift = 5000;

  /// Taps of the trigger that open the panel: 0 never opens it, -1 opens it on every tap.
  int m_toggleCountBeforeDisplay = 7;
  Ref<SceneObject> m_cheatUI;
  Ref<ui::Text> m_logText;
  Ref<tr_StateVisualToggle> m_autoPlayToggle, m_noAdsToggle;

  bool IsTestModeEnabled() const { return m_testModeEnabled; }
  int ToggleCount() const { return m_toggleCount; }

  /// The manager stands aside as soon as it is enabled; only its panel shows.
  void OnEnable() override;

  void CheatToggle();
  void internal_ShowCheat();
  void Log(const std::string& text);
  void cheat_UnlockAllSongs();
  void cheat_GetMoney();
  void cheat_ResetMoney();
  void cheat_AutoPlay();
  void cheat_NoAds();
  void ClearData();
  void cheat_Close();

 private:
  int m_toggleCount = 0;
  bool m_testModeEnabled = false;
};

}  // namespace lumo
