/*
 * Holds the program's state in one PerRun value, so each run starts headless, unpaused and with no
 * opened addresses. Pausing is a set of reasons, and SetPaused tells the mixer, the scene and the
 * preferences when that set turns from empty to occupied or back. Quit merely raises a flag, which
 * the code driving the frames has to poll through IsQuitting.
 */
#include "engine/host/application.h"

#include <set>

#include <SDL.h>

#include "engine/audio/mixer.h"
#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/core/text.h"
#include "engine/io/preferences.h"
#include "engine/object/scene.h"

namespace lumo {
namespace {

struct State {
  Platform platform = Platform::Android;
  bool headless = true;
  bool quitting = false;
  int targetFrameRate = 0;
  // Being a set, it counts a reason given twice once, and a single removal ends it.
  std::set<PauseReason> pauses;
  std::vector<std::string> openedUrls;
};

State& TheState() { return PerRun<State>(); }

bool IsWebAddress(std::string_view url) {
  const std::string lower = text::Lower(url);
  return (lower.starts_with("http://") || lower.starts_with("https://")) &&
         std::ranges::none_of(url, [](unsigned char c) { return c < ' ' || c == 127; });
}

}  // namespace

Platform Application::GetPlatform() { return TheState().platform; }

void Application::SetPlatform(Platform platform) { TheState().platform = platform; }

bool Application::IsHeadless() { return TheState().headless; }

void Application::AttachWindow() { TheState().headless = false; }

std::string Application::Version() { return LUMO_VERSION; }

std::string Application::Identifier() { return "games.lumo.lumo"; }

std::string Application::ProductName() { return "Lumo"; }

int Application::TargetFrameRate() { return TheState().targetFrameRate; }

void Application::SetTargetFrameRate(int rate) { TheState().targetFrameRate = rate; }

void Application::SetPaused(PauseReason reason, bool paused) {
  const bool wasPaused = IsPaused();
  if (paused) {
    TheState().pauses.insert(reason);
  } else {
    TheState().pauses.erase(reason);
  }
  // If an advertisement starts while the program is in the background, the second reason changes
  // nothing here, and neither does removing just one of the two. Past this line `paused` equals
  // the new overall state.
  if (IsPaused() == wasPaused) return;

  Log::Info("The application {}", paused ? "pauses" : "resumes");
  Mixer::Current().SetPaused(paused);
  Scene& scene = Scene::Current();
  scene.Broadcast([=](Component& component) { component.OnApplicationFocus(!paused); });
  scene.Broadcast([=](Component& component) { component.OnApplicationPause(paused); });
  // Comes after the hooks, so that preferences they set while pausing are included in the flush.
  if (paused) Preferences::Flush();
}

bool Application::IsPaused() { return !TheState().pauses.empty(); }

bool Application::IsPausedFor(PauseReason reason) { return TheState().pauses.contains(reason); }

void Application::Quit() { TheState().quitting = true; }

bool Application::IsQuitting() { return TheState().quitting; }

bool Application::OpenUrl(std::string_view url) {
  if (!IsWebAddress(url)) {
    Log::Warning("Refused to open \"{}\": it is not a web address", url);
    return false;
  }
  // Recorded before the attempt, so an address that fails to open is listed as well. The reference
  // lasts until the vector next grows.
  const std::string& address = TheState().openedUrls.emplace_back(text::Replace(url, " ", "%20"));
  if (IsHeadless() || SDL_OpenURL(address.c_str()) == 0) return true;
  Log::Warning("Cannot open {}: {}", address, SDL_GetError());
  return false;
}

const std::vector<std::string>& Application::OpenedUrls() { return TheState().openedUrls; }

}  // namespace lumo
