/*
 * Keeps the music, effects and vibration switches in step with the user record. Each toggle writes
 * the opposite of the value last shown to the record, and a shared update then reads the record
 * back, sets the channels and redraws the switches. The fields here are only a copy, refreshed on
 * each show and after each toggle.
 */
#include "screens/ui_settings.h"

#include "app/t_system.h"
#include "audio/sound_manager.h"
#include "engine/host/application.h"
#include "engine/ui/text.h"
#include "screens/widgets/tr_state_visual_toggle.h"

namespace lumo {
namespace {

LumoUserData& Record() { return *TSystem::instance()->lumoUserData; }

}  // namespace

bool UISettings::Show(const GUIParams& params) {
  m_versionText->SetText("Version " + Application::Version());
  UpdateUI();
  return GUIBase::Show(params);
}

void UISettings::UpdateUI() {
  musicToggle = Record().isEnableBGSound;
  soundToggle = Record().isEnableSFX;
  vibrateToggle = Record().vibrationOn;
  // A channel takes a mute flag, the opposite of the stored setting, hence the negation. Vibration
  // has no channel to set here.
  SoundManager::Instance()->SetChannelMute(SoundManager::kMusicChannel, !musicToggle);
  SoundManager::Instance()->SetChannelMute(SoundManager::EFFECT_CHANNEL, !soundToggle);
  m_toggleMusic->SetState(musicToggle);
  m_toggleSFX->SetState(soundToggle);
  m_toggleVibration->SetState(vibrateToggle);
}

void UISettings::EditorBinding_ToggleMusic() {
  Record().isEnableBGSound = !musicToggle;
  UpdateUI();
}

void UISettings::EditorBinding_ToggleSFX() {
  Record().isEnableSFX = !soundToggle;
  UpdateUI();
}

void UISettings::EditorBinding_ToggleVibration() {
  Record().vibrationOn = !vibrateToggle;
  UpdateUI();
}

void UISettings::EditorBinding_OpenApplication(const std::string& address) {
  Application::OpenUrl(address);
}

void UISettings::EditorBinding_Close() {
  SoundManager::Instance()->PlayClickButtonSound();
  Hide();
}

}  // namespace lumo
