/*
 * Opens dialogs and presses their buttons as a player would, checking which actions run, what a
 * second show replaces and what the age question stores. The fixture sets up a GUIManager whose
 * list holds the dialog handler, and the handler gives access to the dialog and its status. Time
 * is stepped around each tap, so the buttons are pressed on a dialog that has had time to open.
 */
#include "screens/ui_dialog.h"

#include <gtest/gtest.h>

#include "app/game_initial_manager.h"
#include "app/gui/gui_handlers.h"
#include "app/gui/gui_manager.h"
#include "engine/io/preferences.h"
#include "engine/object/scene.h"
#include "engine/ui/text.h"
#include "scene/screens/dialog_template.h"
#include "support/ui_scene.h"

namespace lumo {
namespace {

class DialogTest : public testing::Test {
 protected:
  DialogTest() {
    SceneObject& object = Scene::Current().AddRoot("GUIManager");
    handler = object.Add<UIDialogHandler>();
    handler->guiTemplateObj = DialogTemplate();
    // Open is given no handler and depends on this list, where the handler stands third behind two
    // empty places.
    object.Add<GUIManager>().listHandler = {nullptr, nullptr, handler};
    object.Add<GameInitialManager>().SetEnabled(false);
  }

  // Gives an empty reference when the dialog has no such button, which the tests use to check that
  // one is absent.
  static Ref<SceneObject> Find(std::string name) {
    return Scene::Current().Find("EditorBinding_" + name);
  }
  // The named button must be there, since the result of Find is used unchecked.
  void Click(std::string name) {
    scene.Step(0.3);
    scene.Tap(*Find(name));
    scene.Step(0.1);
  }

  UiScene scene;
  Ref<GUIHandlerBase> handler;
};

TEST_F(DialogTest, EachButtonRunsItsActionsAndHidesTheDialog) {
  // Close runs its own action first and the cancel action after it, hence "xc" in that order.
  for (auto [button, expected] : {std::pair{"OK", "o"}, {"Cancel", "c"}, {"Close", "xc"}}) {
    std::string ran;
    UIDialog::Open(
        DialogType::OKCancel, "Notice", "Text", [&] { ran += 'o'; }, [&] { ran += 'c'; },
        [&] { ran += 'x'; });
    Click(button);
    EXPECT_EQ(ran, expected);
    EXPECT_EQ(handler->status, GUIStatus::Hidden);
  }
}

TEST_F(DialogTest, ANewShowReplacesTheContentUnlessItsParametersAreShort) {
  UIDialog::Open(DialogType::OKCancel, "First", "Text", [] { ADD_FAILURE(); });
  UIDialog::Open(DialogType::OK, "Second", "");
  const Ref<UIDialog> dialog = handler->GetGUI<UIDialog>();
  EXPECT_EQ(dialog->contentTxt->GetText(), "");
  EXPECT_FALSE(Find("Cancel"));
  Click("OK");

  // Two parameters are too few, so the call is passed over and the second dialog keeps its title
  // and its button.
  handler->Show({DialogType::AgeConfirm, "Third"});
  EXPECT_EQ(dialog->titleTxt->GetText(), "Second");
  EXPECT_TRUE(Find("OK"));
}

TEST_F(DialogTest, AgeIsConfirmedOnlyWithTheTickOn) {
  UIDialog::Open(DialogType::AgeConfirm, "", "");
  EXPECT_FALSE(Find("OK"));
  // The tick starts off, so the first confirm does nothing; two toggles bring it on and off again,
  // and the last confirm is refused too.
  for (const char* name :
       {"ClickConfirmBtn", "ToggleTickBtn", "ToggleTickBtn", "ClickConfirmBtn"}) {
    Click(name);
  }
  EXPECT_FALSE(GameInitialManager::Instance()->isAgeConfirmDone);

  Click("ToggleTickBtn");
  Click("ClickConfirmBtn");
  EXPECT_TRUE(GameInitialManager::Instance()->isAgeConfirmDone);
  // The fallback is -1, so reading 0 proves that confirming stored the value.
  EXPECT_EQ(Preferences::GetInt("IronSource_IsChildren", -1), 0);
  EXPECT_EQ(handler->status, GUIStatus::Hidden);
}

}  // namespace
}  // namespace lumo
