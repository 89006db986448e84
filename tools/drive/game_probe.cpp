/*
 * Reads the running game through its shared instances and turns what it finds into names and JSON
 * for the driver. Configure, which runs before the scene is built, is the one function here that
 * sets anything. The others can be called while parts of the game do not exist yet: Screens then
 * gives an empty list, and Ad, Record and Song give null.
 */
#include "drive/game_probe.h"

#include "app/gui/gui_manager.h"
#include "app/t_system.h"
#include "drive/drive_options.h"
#include "engine/io/settings.h"
#include "engine/ui/slider.h"
#include "gameplay/ball.h"
#include "gameplay/gameplay.h"
#include "gameplay/platform_controller.h"
#include "gameplay/player.h"
#include "gameplay/ui_gameplay.h"
#include "services/house_ad_presenter.h"

namespace lumo::probe {
namespace {

const char* NameOf(PlayerState state) {
  // Indexed by the enum's value, so the order must follow PlayerState. A value past the end makes
  // at() throw.
  constexpr std::array kNames{"None",      "Prepare", "Started", "Continue",
                              "Interrupt", "Paused",  "Finished"};
  return kNames.at(static_cast<size_t>(state));
}

int ChartLane(const Ball& note) {
  // Note lanes are counted from the first note line, so that line's number is added to get the
  // lane reported.
  return static_cast<int>(PlatformController::kFirstNoteLine) + note.Lane();
}

Json FallingNotes(const PlatformController& spawner) {
  Json::Array notes;
  for (const Ref<Ball>& note : spawner.ballList) {
    // The list can hold empty references and notes that are not falling; neither is reported.
    if (!note || !note->IsFalling()) continue;
    notes.push_back(Json::Object{{"lane", ChartLane(*note)},
                                 {"time", note->timeDue},
                                 {"head", note->isHeadOfLongNote},
                                 {"height", note->Height()}});
  }
  return notes;
}

}  // namespace

void Configure(const DriveOptions& options) { Settings::Override("ads.fill", options.adsFill); }

std::vector<std::string> Screens() {
  std::vector<std::string> names;
  if (const Ref<GUIManager> manager = GUIManager::instance()) {
    for (const Ref<GUIHandlerBase>& handler : manager->listHandler) {
      if (handler && handler->IsShowed()) names.push_back(handler->guiName);
    }
  }
  return names;
}

Json Ad() {
  const auto showing = HouseAdPresenter::Current().Showing();
  if (!showing) return {};
  switch (*showing) {
    case HouseAdKind::Interstitial:
      return "interstitial";
    case HouseAdKind::Rewarded:
      return "rewarded";
    case HouseAdKind::AppOpen:
      return "app_open";
  }
  // Reached only by a value outside the three kinds above.
  return {};
}

Json Record() {
  const Ref<TSystem> system = TSystem::instance();
  return system && system->lumoUserData ? ToJson(*system->lumoUserData) : Json();
}

Json Song() {
  // Tested first, so that nothing of the game is touched until its HUD is listed as shown.
  if (std::ranges::count(Screens(), std::string_view("UIGameplay")) == 0) return {};
  const Ref<Gameplay> game = Gameplay::Instance();
  const Ref<UIGameplay> hud = game->MainGameUI();
  if (!hud) return {};
  return Json::Object{{"state", NameOf(game->player->playerState)},
                      {"clock", game->player->playerTime},
                      {"speed", game->platform->currentNoteSpeed},
                      {"score", hud->PlayerScore()},
                      {"enemyScore", hud->EnemyScore()},
                      {"combo", hud->PlayerCombo()},
                      {"bar", hud->battleProcess->Value()},
                      {"notes", FallingNotes(*game->platform)}};
}

}  // namespace lumo::probe
