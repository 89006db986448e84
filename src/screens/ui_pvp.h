// The battle lobby: the player's name, which can be changed, and the start of a battle against a
// computer opponent, whose name is drawn anew on every visit.
#pragma once

#include <string>

#include "app/gui/gui_base.h"

namespace lumo {

namespace ui {
class Button;
class Image;
class InputField;
class Text;
}  // namespace ui

class UIPvP : public GUIBase {
 public:
  /// The screen's opening clip, which the lobby waits out before it takes the menu's place.
  static constexpr const char* kShowAnimClip = "showAnimClip";

  Ref<ui::Text> m_playerNameText;
  /// The player's face: the skin worn now.
  Ref<ui::Image> m_playerAvatar;
  Ref<SceneObject> m_renamePopup;
  Ref<ui::InputField> m_renameInputField;
  Ref<ui::Button> m_renameButton;
  bool m_isShowAnimationDone = false;

  bool Show(const GUIParams& params = {}) override;
  void Hide(const GUIParams& params = {}) override;

  void EditorBinding_OnPlayGame();
  void EditorBinding_OnReturnToHome();
  void EditorBinding_OnShowRenamePopup();
  void EditorBinding_OnCancel();
  void EditorBinding_OnRename();
  void EditorBInding_OnClearInputField();
  void EditorBinding_OnInputValueChanged(const std::string& text);

  /// What the name field keeps of a changed text: ASCII letters, digits, spaces and "_", with the
  /// spaces at both ends trimmed once it holds two, and nothing if it then begins with a space.
  static std::string CleanName(std::string_view text);

 private:
  void Reset();
  void CloseRenamePopup();
  Routine ShowAnimation();
  /// Hides the menu and the results, which the lobby opens over.
  void TakeTheirPlace();

  RoutineHandle m_showAnimCourotine;
};

}  // namespace lumo
