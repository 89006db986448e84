// The message box, and in a second look the age confirmation of the first launch.
#pragma once

#include <string>

#include "app/gui/gui_base.h"

namespace lumo {

class tr_StateVisualToggle;
namespace ui {
class Button;
class Text;
}  // namespace ui

enum class DialogType { OK, OKCancel, AgeConfirm };

class UIDialog : public GUIBase {
 public:
  Ref<ui::Text> titleTxt, contentTxt;
  Ref<ui::Button> okBtn, cancelBtn, closeBtn;
  /// On for the message look, off for the age look.
  Ref<tr_StateVisualToggle> m_dialogTypeToggle;
  Ref<tr_StateVisualToggle> m_tickBtnToggle;
  Ref<ui::Button> m_confirmBtn;

  /// Shows the dialog through the screen manager. One that is already up takes the new content.
  static void Open(DialogType type, std::string title, std::string content, Action onOK = {},
                   Action onCancel = {}, Action onClose = {});

  /// Takes six parameters, in Open's order. With fewer, the previous content stays.
  bool Show(const GUIParams& params = {}) override;

  void EditorBinding_OK();
  void EditorBinding_Cancel();
  /// Runs the Close action, and then the Cancel action too.
  void EditorBinding_Close();
  void EditorBinding_ToggleTickBtn();
  void EditorBinding_ClickConfirmBtn();

 private:
  void TakeContent(const GUIParams& params);

  DialogType dialogType = DialogType::OK;
  std::string sTitle, sContent;
  Action onOKAction, onCancelAction, onCloseAction;
};

}  // namespace lumo
