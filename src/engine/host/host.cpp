/*
 * Starts a run, steps its frames and ends it. The constructor opens the assets, then the data
 * folder with its log, then the settings, and each step relies on those before it. RunFrame goes
 * from clocks and input through the game's hooks to layout, overlay and drawing. Draw turns the
 * scene into batches, fills the render textures and then the screen. Calls into the interface go
 * through Faults::Guard, under a name that tells which step it was.
 */
#include "engine/host/host.h"

#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "engine/core/faults.h"
#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/host/input_feed.h"
#include "engine/host/simulation.h"
#include "engine/io/assets.h"
#include "engine/io/network.h"
#include "engine/io/paths.h"
#include "engine/io/preferences.h"
#include "engine/io/settings.h"
#include "engine/object/scene.h"
#include "engine/render/backend.h"
#include "engine/render/camera.h"
#include "engine/render/font.h"
#include "engine/ui/ui_frame.h"

namespace lumo {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Refuse(std::string_view problem, const fs::path& path) {
  throw std::runtime_error(fmt::format("{}: {}", problem, path.string()));
}

fs::path UserDataFolder() {
  const char* shared = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored, as the XDG rules ask, and HOME is used instead.
  if (shared && fs::path(shared).is_absolute()) return fs::path(shared) / "lumo";
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw std::runtime_error("HOME is not set; name a folder with --data-dir");
  return fs::path(home) / ".local/share/lumo";
}

void OpenAssets(const HostOptions& options) {
  const fs::path folder = options.assetsDir.empty() ? Paths::Assets() : options.assetsDir;
  if (!Paths::SetAssets(folder)) Refuse("there is no assets folder", folder);
  if (!fs::is_directory(folder / "fonts")) Refuse("this is not a built assets folder", folder);
  Font::Get(FontWeight::ExtraBold);
}

/// After the log is open, so that it says why the launch ended.
void LoadSettings() {
  try {
    // Only malformed JSON is handled here; another exception leaves the constructor and ends the
    // launch.
    Settings::Load();
  } catch (const JsonError& error) {
    Faults::Fatal(fmt::format("{}: the settings are malformed ({})",
                              Assets::Path("settings.json").string(), error.what()));
  }
}

void OpenData(const HostOptions& options) {
  const fs::path folder = options.dataDir.empty() ? UserDataFolder() : options.dataDir;
  // The log lives inside the folder, so the folder must be accepted first; the || skips opening
  // the log when it is not.
  if (!Paths::SetData(folder) || !Log::Open(folder / "lumo.log", options.verbose)) {
    Refuse("cannot write to the data folder", folder);
  }
  const fs::path preferences = folder / "preferences.db";
  if (!Preferences::Open(preferences)) Refuse("cannot open the preferences", preferences);
}

void ResetForScreen(DrawList& list) { list.Reset(Screen::Size(), Screen::Density(), kBlack); }

}  // namespace

// The member of this type is declared first in Host, so it is destroyed last, after the draw lists
// and the textures. It is also complete before the constructor's body runs, which is why a throw
// there still gets here. The scene goes while the run's state exists, and the log closes last so
// that both steps can still write to it.
Host::Teardown::~Teardown() {
  Scene::Current().Clear();
  EndRun();
  Log::Close();
}

Host::Host(const HostOptions& options) {
  OpenAssets(options);
  OpenData(options);
  LoadSettings();
  Network::SetOffline(options.offline);
  Application::SetPlatform(options.platform);
  Screen::SetDisplay(options.size.value_or(HostOptions::kDesignSize), options.safeArea);
  Log::Info("{} {}", Application::ProductName(), Application::Version());
}

void Host::Load(const std::function<void(Scene&)>& build) {
  Scene::Current().Load(build);
  Faults::Guard("the layout", ui::Layout);
}

bool Host::Quit() {
  // The flag is set before the hooks run, so a hook that calls Quit again returns at once instead
  // of starting them over.
  if (std::exchange(m_hasQuit, true)) return true;
  Log::Info("The application quits");
  Application::Quit();
  Scene::Current().Broadcast(&Component::OnApplicationQuit);
  // Components also save as they are disabled and destroyed.
  Preferences::Flush();
  Scene::Current().Clear();
  return Preferences::Flush();
}

void Host::RunFrame(double seconds, Backend* backend) {
  const bool paused = Application::IsPaused();
  simulation::BeginFrame(seconds, paused);
  InputFeed::Current().BeginFrame(seconds);
  Faults::Guard("the interface's input", ui::ProcessInput);
  simulation::Simulate();
  Faults::Guard("the layout", ui::Layout);

  // The overlay is gathered even with no backend, because Draw submits this list and can be called
  // between frames, as HeadlessHost::Screenshot does.
  ResetForScreen(m_overlay);
  Faults::Guard("the overlay", [&] { ui::DrawOverlay(m_overlay); });
  if (backend) Draw(*backend);

  simulation::EndFrame();
}

// The result refers to m_list, which the next call resets, so it must be used before then.
const DrawList& Host::BatchScreen() {
  ResetForScreen(m_list);
  Camera::DrawAll(m_list, nullptr);
  Faults::Guard("the interface's drawing", [&] { ui::Draw(m_list); });
  m_list.DropHidden();
  return m_list;
}

void Host::Draw(Backend& backend) {
  const DrawList& screen = BatchScreen();
  m_textures.Batch(screen);
  std::vector<Texture*> shown;
  const auto collect = [&](const DrawList& list) {
    for (const DrawList::Batch& batch : list.Batches()) {
      if (batch.texture) shown.push_back(batch.texture.get());
    }
  };
  // Textures of the screen and of the render targets are collected before the first Begin, so that
  // they load in one call and not batch by batch. One that several batches use is listed several
  // times.
  collect(screen);
  for (const RenderTextureSchedule::Target* target : m_textures.InOrder()) collect(target->list);
  Texture::LoadTogether(shown);
  // Render textures are filled before the screen, whose batches may show them.
  for (const RenderTextureSchedule::Target* target : m_textures.InOrder()) {
    backend.Begin(target->texture.get(), target->list.Background());
    backend.Submit(target->list);
  }
  backend.Begin(nullptr, screen.Background());
  backend.Submit(screen);
  backend.Submit(m_overlay);
}

}  // namespace lumo
