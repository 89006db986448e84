// The opponent search that runs on the loading screen before a battle: a reel of faces slides past
// and a match timer counts up until the songs are ready and the drawn opponent slides in. The
// loading screen starts the song only when the search lets it.
#pragma once

#include <string>
#include <vector>

#include "engine/object/component.h"

namespace lumo {

namespace ui {
class Image;
class Text;
}  // namespace ui

class Animator;
class UILoading;

class TR_PvPLoading : public Component {
 public:
  /// The spacing of the reel, and where its faces start and wrap.
  static constexpr float ITEM_OFFSET_X = 400.0f;

  /// A face of the reel with where it may stop. The reel itself moves the plain images.
  struct RandomEnemyItem {
    Ref<ui::Image> image;
    bool isStopAtMiddle = false, isStopAtEnd = false;
  };

  Ref<UILoading> m_uiLoading;
  Ref<ui::Text> m_matchingText, m_timeText, m_songNameText, m_playerNameText, m_enemyNameText;
  Ref<SceneObject> m_matchingAnimation;
  /// Its integer "State" is 0 while searching and 1 once the opponent is found.
  Ref<Animator> m_vsEffectAnimator;
  /// The player's face: the skin worn now.
  Ref<ui::Image> m_playerAvatar;
  Ref<ui::Image> m_enemySelected;
  std::vector<Ref<ui::Image>> m_enemyImages;
  int m_minimumMatchingTime = 2;
  /// Reel units a frame.
  float m_speed = 40;

  bool m_isReadyToRandomEnemy = false, m_isInitSelectedEnemy = false, m_isRandomEnemyDone = false;
  std::vector<std::string> m_listBFSkins;
  float m_timer = 0;
  int m_currentTime = 0;
  std::string m_enemyID;

  void InitPvPLoading(const std::string& enemyID, const std::string& songName);
  void Reset();
  void EditorBinding_Close();
  void OnFrame() override;

  /// The match timer, minutes within the hour and seconds.
  static std::string MatchTime(int seconds);

 private:
  void ShowNames(bool visible);
  void ShowFace(ui::Image& image, const std::string& id);
  void DrawFace(ui::Image& image);
  Routine CountMatchingTime();
  Routine WaitForEnemy();
};

}  // namespace lumo
