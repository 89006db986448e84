// Shows skins on the preview spots, and says which arrow skin the notes wear.
#pragma once

#include <memory>
#include <string>

#include "app/singleton_mono.h"

namespace lumo {

class Animator;
class TR_Arrow;
struct SkinArrowConfig;
struct SkinArrowDataCollection;

/// A skin that has no template or record leaves its preview as it was.
class TR_SkinManager : public SingletonMono<TR_SkinManager> {
 public:
  Ref<SceneObject> m_BFSkin, m_GFSkin, m_Enemy;
  Ref<Animator> m_arrowSkinAnimator;
  Ref<TR_Arrow> m_leftArrow, m_downArrow, m_rightArrow, m_upArrow;
  std::shared_ptr<const SkinArrowDataCollection> m_skinArrowDataConfig;

  void SetBFSkin(const std::string& skinID) {
    Preview(skinID, *m_BFSkin, m_currentBFSkin, m_charBFAnimator);
  }
  void SetGFSkin(const std::string& skinID) {
    Preview(skinID, *m_GFSkin, m_currentGFSkin, m_charGFAnimator);
  }
  void SetArrowSkin(const std::string& skinID);
  /// The saved skin's record, not the previewed one's. Null if there is none.
  const SkinArrowConfig* GetCurrentSkinArrow() const;
  /// In a battle, copies the stage's opponent to its preview.
  void SetEnemy(const std::string& enemyID);
  void SetAnimationWithBPM(float bpm);

  void OnStart() override;
  void OnFrame() override;

 private:
  static void Preview(const std::string& skinID, SceneObject& anchor, std::string& shownID,
                      Ref<Animator>& animator);

  std::string m_currentBFSkin, m_currentGFSkin, m_currentArrowSkin, m_currentEnemyID;
  Ref<Animator> m_charBFAnimator, m_charGFAnimator;
  float m_timer = 0;
};

}  // namespace lumo
