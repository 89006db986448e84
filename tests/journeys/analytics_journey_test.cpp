#include <gmock/gmock.h>

#include "analytics/firebase_manager.h"
#include "app/gui/gui_manager.h"
#include "app/gui/gui_name.h"
#include "app/t_system.h"
#include "engine/core/faults.h"
#include "engine/core/json.h"
#include "engine/host/headless_host.h"
#include "engine/io/assets.h"
#include "engine/io/paths.h"
#include "engine/io/settings.h"
#include "gameplay/gameplay.h"
#include "gameplay/level_manager.h"
#include "gameplay/ui_gameplay.h"
#include "scene/game_scene.h"
#include "services/event_file.h"
#include "services/sdk_worker.h"
#include "support/analytics_events.h"
#include "support/http_server.h"
#include "support/temp_dir.h"

namespace lumo {
namespace {

using testing::ElementsAreArray;

/// One launch of the whole game on a data folder that outlives it.
class Launch {
 public:
  explicit Launch(const std::filesystem::path& data, const std::function<void()>& before = {})
      : m_host(HostOptions{.dataDir = data, .assetsDir = Paths::Assets()}) {
    // No ad network, whose own events would come between those that these launches count.
    Settings::Override("ads.providers", Json::Array{});
    if (before) before();
    m_host.Load(BuildGameScene);
    LevelManager::Instance()->enableAutoPlay = true;
  }
  ~Launch() { EXPECT_EQ(Faults::Count(), 0) << Faults::Last(); }

  bool StepUntil(const std::function<bool()>& holds, double seconds) {
    // The services' completions are let in between frames, so that each run is the same.
    for (; seconds > 0 && !holds(); seconds -= 1.0 / 60) {
      m_host.Frame(1.0 / 60);
      SdkWorker::Drain();
    }
    return holds();
  }

  /// The first play: the tutorial, with its prompt tapped through, to its results.
  void PlayTheTutorial() {
    ASSERT_TRUE(StepUntil([] { return Shown(GUIName::GUI_UIGameplayHandler); }, 30));
    Gameplay::Instance()->MainGameUI()->EditorBinding_StartCountDownSong();
    ASSERT_TRUE(StepUntil([] { return Shown(GUIName::GUI_UIEndGameHandler); }, 90));
    m_host.Frame(1.0 / 60);
  }
  void Quit() { m_host.Quit(); }

  static bool Shown(int screen) { return GUIManager::instance()->IsShowed(screen); }

 private:
  HeadlessHost m_host;
};

int CountOf(const Json& line) {
  return static_cast<int>(std::stoi(line["params"]["accumulated_count"].AsString()));
}

TEST(AnalyticsJourneyThreaded, TheTutorialReportsItsStepsOnceAndTheCountsGoOnInTheNextLaunch) {
  TempDir folder;
  const auto events = folder / "data" / EventFile::kFileName;
  {
    Launch first(folder / "data");
    first.PlayTheTutorial();
    first.Quit();
  }
  const std::vector<std::string> firstNames = SinkNames(events, "analytics");
  EXPECT_THAT(firstNames, ElementsAreArray<std::string>({
                              "vx_ap",
                              // The tutorial's loading begins before the start-up's ends.
                              "vx_start_loading_ingame_1_time",
                              "vx_loading_end",
                              "vx_end_loading_ingame_1_time",
                              "level_win",
                              "level_win_online",
                              "level_reach",
                              "level_reach_online",
                              "vx_tutorial_end",
                          }));

  {
    Launch second(folder / "data");
    second.PlayTheTutorial();
    second.Quit();
  }
  const std::vector<Json> all = SinkLines(events, "analytics");
  const std::vector<Json> secondLaunch(all.begin() + static_cast<long>(firstNames.size()),
                                       all.end());
  ASSERT_FALSE(secondLaunch.empty());
  for (const Json& line : secondLaunch) {
    EXPECT_FALSE(line["name"].AsString().starts_with("vx_")) << line.Dump();
    EXPECT_EQ(CountOf(line), 2) << line.Dump();
  }
}

/// The remote document served for the key the ads read, and what a reader then gets: 0 stands for
/// the shipped default.
struct RemoteCase {
  const char* name;
  std::function<void(HttpServer&)> serve;
  int expected;
  /// A setting switched off for the case.
  const char* off = nullptr;
};

TEST(AnalyticsJourneyThreaded, RemoteValuesReachTheirReaderAndBadOnesLeaveTheDefaults) {
  const int64_t shipped =
      Json::Parse(*Assets::Text("BuildGame/RemoteConfigDefaults.json"))["delayBetweenInterstitial"]
          .AsInt();
  const RemoteCase cases[] = {
      {"served", [](HttpServer& s) { s.Serve("/config", R"({"delayBetweenInterstitial": 99})"); },
       99},
      {"served as text",
       [](HttpServer& s) { s.Serve("/config", R"({"delayBetweenInterstitial": "7"})"); }, 7},
      {"server down", [](HttpServer&) {}, 0},
      {"malformed", [](HttpServer& s) { s.Serve("/config", R"({"delayBetweenInterstitial": )"); },
       0},
      {"not an object", [](HttpServer& s) { s.Serve("/config", "[99]"); }, 0},
      {"wrong type",
       [](HttpServer& s) { s.Serve("/config", R"({"delayBetweenInterstitial": "soon"})"); }, 0},
      {"late", [](HttpServer& s) { s.Stall("/config", R"({"delayBetweenInterstitial": 99})"); }, 0},
  };
  for (const RemoteCase& test : cases) {
    SCOPED_TRACE(test.name);
    TempDir folder;
    HttpServer server;
    test.serve(server);
    Launch launch(folder / "data", [&] {
      Settings::Override("remoteConfig.url", server.Url("/config"));
      Settings::Override("remoteConfig.timeoutSeconds", 1);
      if (test.off) Settings::Override(test.off, false);
    });
    // The start-up loading is never held up for long by the remote document.
    ASSERT_TRUE(launch.StepUntil([] { return TSystem::instance()->isLoadingDone; }, 10));
    const FirebaseManager& firebase = *FirebaseManager::Instance();
    launch.StepUntil([&] { return firebase.isOnlineConfigInitialized(); }, 2);
    EXPECT_EQ(firebase.GetIntValueRemoteConfig("delayBetweenInterstitial", -1),
              test.expected ? test.expected : shipped);
  }
}

}  // namespace
}  // namespace lumo
