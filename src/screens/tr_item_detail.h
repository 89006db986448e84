// The card of one level in the catalogue: its title, avatar, tag, stars and difficulty, and the
// buttons that unlock and start it.
#pragma once

#include <array>
#include <functional>

#include "engine/core/math.h"
#include "engine/object/component.h"

namespace lumo {

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

class ParticleSystem;
class UIMainMenuItemLevelInfor;
struct LevelDataVXLData;

/// How a level was started.
enum class TypeButton { Free, RV, Coin };

class TR_ItemDetail : public Component {
 public:
  /// The body's tint for Easy, Normal and Hard.
  std::array<Color, 3> listColorImg{};
  Ref<ui::Button> BtnPlay, BtnBuySong, BtnPlayAds;
  /// The difficulty badge: its word and colour follow the difficulty.
  Ref<ui::Text> currModeDifficultImg;
  Ref<ui::Image> contentImg, ImgChar;
  Ref<ui::Text> txtTitle, m_moneyNeedText;
  /// The tag's holder, and its two looks.
  Ref<SceneObject> tagType, tagNew, tagHot;
  Ref<UIMainMenuItemLevelInfor> m_levelInfor;
  /// By TypeButton.
  std::array<Ref<ParticleSystem>, 3> m_particleGroup;
  /// Stands between the ad and buy buttons when both are offered, as either unlocks the song;
  /// the two then take the shorter height, so that the pair fits the card.
  Ref<SceneObject> m_offersOr;
  float m_buttonHeight = 50, m_offerPairHeight = 38;

  const LevelDataVXLData* currentItem = nullptr;
  int coinToUnlock = 0;

  void SetInitPosition(float x, float y);
  void SetDetail(const LevelDataVXLData& level);

  void EditorBinding_PlayBtn();
  void EditorBinding_PlayAdsBtn();
  void EditorBinding_BuySongBtn();
  void EditorBinding_PreviousMode();
  void EditorBinding_NextMode();

 private:
  using Callback = std::function<void(bool)>;

  void DisplayDifficulty(int difficulty);
  /// Which start buttons the card shows; the rest are hidden.
  void ShowButtons(bool play, bool ads, bool buy);
  void OnPlayEffect(Ref<ui::Button> button, TypeButton type, Callback callback);
  Routine PlayEffect(Ref<ui::Button> button, TypeButton type, Callback callback);
  /// Runs `action` at once, or after the autoplay offer when that is due.
  void PlayGame(const LevelDataVXLData& level, const Action& action);
  /// Each step takes the level that was on the card when it was pressed, as the card may have
  /// been handed to another row meanwhile.
  void OnPlayGame(const LevelDataVXLData& level, TypeButton typeButton);
  /// Switches the card to Play only, if it still shows that level.
  void ShowUnlocked(const LevelDataVXLData& level);
};

}  // namespace lumo
