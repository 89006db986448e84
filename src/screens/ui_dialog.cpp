/*
 * Fills one shared message box with new text, buttons and callbacks, and sends button presses to
 * the stored actions. Open packs the content into GUIParams and TakeContent unpacks it, called
 * directly for a dialog that is already up and through Show otherwise. The age look has its own
 * tick box and confirm button, which store an answer instead of running an action.
 */
#include "screens/ui_dialog.h"

#include "app/game_initial_manager.h"
#include "app/gui/gui_manager.h"
#include "engine/io/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/widgets/tr_state_visual_toggle.h"

namespace lumo {
namespace {

constexpr size_t kParameterCount = 6;

/// By value, as the action may show the dialog again and so replace itself.
void Run(Action action) {
  if (action) action();
}

void Dismiss() { GUIManager::instance()->HideGUI(GUIName::GUI_UIDialogHandler); }

}  // namespace

void UIDialog::Open(DialogType type, std::string title, std::string content, Action onOK,
                    Action onCancel, Action onClose) {
  // TakeContent reads these by position and type, so a parameter added or moved here must change
  // there too, and kParameterCount with their number.
  const GUIParams params(type, title, content, onOK, onCancel, onClose);
  const Ref<GUIManager> manager = GUIManager::instance();
  // A handler passes no parameters to a screen that is already up.
  if (const auto dialog = manager->GetGUI<UIDialog>(GUIName::GUI_UIDialogHandler)) {
    dialog->TakeContent(params);
  }
  manager->ShowGUI(GUIName::GUI_UIDialogHandler, params);
}

bool UIDialog::Show(const GUIParams& params) {
  if (params.Count() >= kParameterCount) TakeContent(params);
  return GUIBase::Show(params);
}

void UIDialog::EditorBinding_OK() {
  Run(onOKAction);
  Dismiss();
}

void UIDialog::EditorBinding_Cancel() {
  Run(onCancelAction);
  Dismiss();
}

void UIDialog::EditorBinding_Close() {
  Run(onCloseAction);
  EditorBinding_Cancel();
}

void UIDialog::EditorBinding_ToggleTickBtn() {
  m_tickBtnToggle->Toggle();
  // Unticking the box locks the confirm button again.
  m_confirmBtn->SetInteractable(m_tickBtnToggle->IsOn());
}

void UIDialog::EditorBinding_ClickConfirmBtn() {
  Preferences::SetInt("IronSource_IsChildren", m_tickBtnToggle->IsOn() ? 0 : 1);
  // Raised after the preference is written, so code that waits for the flag can read the answer.
  GameInitialManager::Instance()->isAgeConfirmDone = true;
  Dismiss();
}

void UIDialog::TakeContent(const GUIParams& params) {
  dialogType = params.Get<DialogType>(0);
  sTitle = params.Get<std::string>(1);
  sContent = params.Get<std::string>(2);
  onOKAction = params.Get<Action>(3);
  onCancelAction = params.Get<Action>(4);
  onCloseAction = params.Get<Action>(5);

  titleTxt->SetText(sTitle);
  contentTxt->SetText(sContent);
  m_dialogTypeToggle->SetState(dialogType != DialogType::AgeConfirm);
  // The age look leaves the two message buttons as they were. A message sets both each time, as
  // the last one may have hidden Cancel.
  if (dialogType == DialogType::AgeConfirm) return;
  okBtn->Object().SetActive(true);
  cancelBtn->Object().SetActive(dialogType == DialogType::OKCancel);
}

}  // namespace lumo
