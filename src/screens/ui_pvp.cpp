/*
 * Runs the battle lobby, from its opening clip to the loading of a randomly drawn battle level.
 * Each visit resets the names and the face, then a routine waits for the clip to end before it
 * hides the menu and the results and opens the way home. Starting a battle does not wait for that:
 * an early press does the hiding itself. A typed name is cleaned on every change but reaches the
 * user record only on rename.
 */
#include "screens/ui_pvp.h"

#include <algorithm>

#include "app/gui/gui_manager.h"
#include "app/gui/gui_name.h"
#include "app/lumo_user_data.h"
#include "app/t_system.h"
#include "audio/sound_manager.h"
#include "content/config_manager.h"
#include "content/tables/battle_tables.h"
#include "content/tables/level_table.h"
#include "content/tables/skin_table.h"
#include "engine/animation/clip_player.h"
#include "engine/core/random.h"
#include "engine/object/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "gameplay/level_manager.h"
#include "screens/ui_dialog.h"
#include "screens/widgets/worn_face.h"

namespace lumo {
namespace {

LumoUserData& Record() { return *TSystem::instance()->lumoUserData; }
GUIManager& Screens() { return *GUIManager::instance(); }

bool IsKept(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ' ' ||
         c == '_';
}

bool IsWhiteSpace(char c) { return c == ' ' || (c >= 0x09 && c <= 0x0d); }

// A text of nothing but spaces has no first character to keep and gives an empty string, which the
// rename takes as no name.
std::string TrimSpaces(std::string text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

// " Bob" holds one space, so it is not trimmed and gives an empty name. " Bob B" holds two and
// gives "Bob B". "Bob " keeps its single trailing space, which lets the player go on to type a
// second word.
std::string UIPvP::CleanName(std::string_view text) {
  std::string kept;
  std::ranges::copy_if(text, std::back_inserter(kept), IsKept);
  // Only spaces are left to count here, since the filter above has dropped tabs and line breaks.
  if (std::ranges::count_if(kept, IsWhiteSpace) >= 2) kept = TrimSpaces(std::move(kept));
  if (!kept.empty() && kept.front() == ' ') return {};
  return kept;
}

bool UIPvP::Show(const GUIParams& params) {
  SoundManager::Instance()->PauseSound(0);
  // Must come before the routine starts, as it clears the flag that the routine sets at its end.
  Reset();
  m_showAnimCourotine.Stop();
  m_showAnimCourotine = StartRoutine(ShowAnimation());
  return GUIBase::Show(params);
}

void UIPvP::Hide(const GUIParams& params) {
  // Left running, the routine could still hide the menu and the results after the lobby itself has
  // closed.
  m_showAnimCourotine.Stop();
  GUIBase::Hide(params);
}

void UIPvP::Reset() {
  if (m_renamePopup) m_renamePopup->SetActive(false);
  m_isShowAnimationDone = false;
  LumoUserData& record = Record();
  if (m_playerNameText) m_playerNameText->SetText(record.playerName);
  if (m_renameInputField) m_renameInputField->SetText(record.playerName);
  if (m_playerAvatar) worn_face::Show(*m_playerAvatar);
  // An empty name table keeps the last opponent's name.
  const auto& names = ConfigManager::Require<BotNameDataCollection>();
  if (names.Count() > 0) record.enemyName = names[Random::Range(0, names.Count())]->Name;
}

Routine UIPvP::ShowAnimation() {
  // The clip is first asked about after a frame has ended. Asked earlier, a clip that has not
  // started yet would pass for a finished one.
  co_await EndOfFrame();
  const Ref<ClipPlayer> clips = animController;
  // A missing clip player counts as finished, so the lobby still takes over without an animation.
  co_await WaitUntil([clips] { return !clips || !clips->IsPlaying(kShowAnimClip); });
  TakeTheirPlace();
}

void UIPvP::TakeTheirPlace() {
  Screens().HideGUI(GUIName::GUI_UIMainMenuHandler);
  Screens().HideGUI(GUIName::GUI_UIEndGameHandler);
  m_isShowAnimationDone = true;
}

void UIPvP::EditorBinding_OnPlayGame() {
  SoundManager::Instance()->PlayClickButtonSound();
  const Ref<LevelManager> levels = LevelManager::Instance();
  const LevelList battleLevels = LevelDataVXLCollection::GetAllPvPLevels(levels->allLevels);
  // This check must stay ahead of the draw below, which needs at least one level to pick from.
  if (battleLevels.empty()) {
    UIDialog::Open(DialogType::OK, "Notice", "No battle songs yet, please try again later!");
    return;
  }
  const LevelDataVXLData& level = *battleLevels[Random::Range(0, std::ssize(battleLevels))];
  const std::vector<std::string> opponents =
      ConfigManager::Require<SkinDataCollection>().GetAllBFSkinsID();
  // The opponent may wear the player's own skin.
  const std::string enemyID = opponents.empty()
                                  ? Record().currentBFSkinID
                                  : opponents[Random::Range(0, std::ssize(opponents))];
  // Pressed while the lobby still opens, the screens it was opening over would stay up, in front
  // of the stage, for the whole battle.
  if (!m_isShowAnimationDone) TakeTheirPlace();
  levels->LoadSelectedLevel(level, PlayMode::PvPMode, false, Record().currentBFSkinID, enemyID, {});
  Hide();
}

void UIPvP::EditorBinding_OnReturnToHome() {
  // During the opening the press is ignored, without even a sound.
  if (!m_isShowAnimationDone) return;
  SoundManager::Instance()->PlayCancelSound();
  Screens().ShowGUI(GUIName::GUI_UIMainMenuHandler);
  Hide();
}

void UIPvP::EditorBinding_OnShowRenamePopup() {
  SoundManager::Instance()->PlayClickButtonSound();
  // Closing the popup empties the field, so the current name is put back on each opening.
  if (m_renameInputField) m_renameInputField->SetText(Record().playerName);
  if (m_renamePopup) m_renamePopup->SetActive(true);
}

void UIPvP::EditorBinding_OnInputValueChanged(const std::string& text) {
  const std::string cleaned = CleanName(text);
  // Setting the text raises this again, with a text that is already clean.
  if (m_renameInputField && cleaned != text) m_renameInputField->SetText(cleaned);
  // Judged by the cleaned text, so an entry made up only of dropped characters, such as "!?",
  // cannot be confirmed.
  if (m_renameButton) m_renameButton->SetInteractable(!cleaned.empty());
}

void UIPvP::EditorBinding_OnRename() {
  SoundManager::Instance()->PlayClickButtonSound();
  // The field may still end in one space, as in "Bob ", so the name is trimmed once more before it
  // is stored. An empty result keeps the old name and still closes the popup.
  const std::string name = m_renameInputField ? TrimSpaces(m_renameInputField->GetText()) : "";
  if (!name.empty()) {
    Record().playerName = name;
    if (m_playerNameText) m_playerNameText->SetText(name);
  }
  CloseRenamePopup();
}

void UIPvP::EditorBinding_OnCancel() {
  SoundManager::Instance()->PlayCancelSound();
  CloseRenamePopup();
}

void UIPvP::CloseRenamePopup() {
  if (m_renameInputField) {
    m_renameInputField->SetText("");
    m_renameInputField->Blur();
  }
  if (m_renamePopup) m_renamePopup->SetActive(false);
}

void UIPvP::EditorBInding_OnClearInputField() {
  SoundManager::Instance()->PlayClickButtonSound();
  if (m_renameInputField) {
    m_renameInputField->Focus();
    m_renameInputField->SetText("");
  }
}

}  // namespace lumo
