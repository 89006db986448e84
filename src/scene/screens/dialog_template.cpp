/*
 * Builds one dialog with two looks, a general message and an age check, that share a canvas and a
 * single UIDialog. Both are built at once, and a toggle on the content node selects one. The
 * screen component holds references to the parts it has to fill in, enable or switch.
 */
#include "scene/screens/dialog_template.h"

#include "scene/kit/kit.h"
#include "scene/screens/screen_order.h"
#include "screens/ui_dialog.h"

namespace lumo {
namespace {

void BuildMessage(ui::Node root, UIDialog& screen) {
  auto panel = kit::Modal(root, "");
  // Modal returns the panel, so the title is found by the name Modal gave it. Renaming that child
  // would break this lookup.
  screen.titleTxt = kit::LabelOf(panel.Find("Title"));
  screen.contentTxt = kit::Paragraph(panel, "", kit::kModalInnerWidth).Named("Message");
  auto buttons = kit::Row(panel, 20);
  buttons->padding.y = 6;
  screen.cancelBtn = kit::Button(buttons, "Cancel", kit::Plain, BIND(screen, EditorBinding_Cancel),
                                 kit::kMediumButton);
  screen.okBtn =
      kit::Button(buttons, "OK", kit::Primary, BIND(screen, EditorBinding_OK), kit::kMediumButton);
  screen.closeBtn = kit::CloseButton(panel, BIND(screen, EditorBinding_Close));
}

void BuildAgeConfirmation(ui::Node root, UIDialog& screen) {
  auto panel = kit::Modal(root, "Welcome!");
  kit::Picture(panel, "ui/firefly").Size(160, 190);
  kit::Paragraph(panel, "Please confirm your age before the festival begins.",
                 kit::kModalInnerWidth, kit::kQuiet);
  // Narrower than the tick box's usual 360, so that box and words look centred together in the
  // panel.
  screen.m_tickBtnToggle =
      kit::TickBox(panel, BIND(screen, EditorBinding_ToggleTickBtn), "I am 13 or older").Width(262);
  screen.m_confirmBtn =
      kit::Button(panel, "Confirm", kit::Primary, BIND(screen, EditorBinding_ClickConfirmBtn));
  // Matches the tick box, which starts on its off look.
  screen.m_confirmBtn->SetInteractable(false);
}

void BuildDialog(ui::Node root) {
  auto& screen = root.Add<UIDialog>();
  auto content = kit::Screen(root, screen_order::kDialog);
  // Each look gets a modal of its own, with its own dimming, so hiding a look removes its dimming
  // too.
  auto message = content.Child("MessageLook").Stretch();
  auto age = content.Child("AgeLook").Stretch().Hidden();
  BuildMessage(message, screen);
  BuildAgeConfirmation(age, screen);

  auto& look = content.Add<tr_StateVisualToggle>();
  // On is the message, the look left visible above. This is the reverse of the kit's switches,
  // which start on their off look.
  look.m_on = message;
  look.m_off = age;
  screen.m_dialogTypeToggle = look;
}

}  // namespace

// Carries the builder itself, so the dialog's nodes are made by running BuildDialog on a root.
Template DialogTemplate() { return {"UIDialog", BuildDialog}; }

}  // namespace lumo
