/*
 * Turns the saved effect preference into a single call on checkScreen at start.
 */
#include "app/gui/gui_manager.h"

#include "app/check_screen_api.h"
#include "engine/io/preferences.h"

namespace lumo {

void GUIManager::OnStart() {
  if (checkScreen && Preferences::GetInt("SettingEffect") == 1) checkScreen->SettingEffect();
}

}  // namespace lumo
