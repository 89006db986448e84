/*
 * Checks when a config document kept on disk is used in place of a new fetch. The helper plays one
 * launch: it points the service at a data folder and a loopback URL, fetches with an expiry in
 * hours, activates, and returns one active value. The tests tell the kept copy from the served one
 * by that value and by the server's hits.
 */
#include "services/remote_config_service.h"

#include <atomic>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/io/paths.h"
#include "engine/io/settings.h"
#include "services/sdk_worker.h"
#include "support/http_server.h"
#include "support/step_until.h"
#include "support/temp_dir.h"

namespace lumo {
namespace {

/// One launch's fetch and activation on `data`; the value of "k" that is then active.
std::string FetchAndActivate(const std::filesystem::path& data, const std::string& url,
                             double expiryHours) {
  BareScene scene;
  Paths::SetData(data);
  Settings::Override("remoteConfig.url", url);
  RemoteConfigService& config = RemoteConfigService::Current();
  // Atomic, so that the callbacks may set them from another thread than the one that waits here.
  std::atomic<bool> fetched = false, activated = false;
  config.FetchAsync(std::chrono::duration<double, std::ratio<3600>>(expiryHours),
                    [&](ServiceTask) { fetched = true; });
  EXPECT_TRUE(StepUntil(scene, [&] {
    // Pumped on each check, before the flag is read, so that the wait itself moves the fetch
    // along.
    config.Pump();
    return fetched.load();
  }));
  config.ActivateAsync([&](ServiceTask task) { activated = task.completed; });
  SdkWorker::Drain();
  // Read only after the drain. It holds `task.completed`, so an activation that ran without
  // completing fails here too.
  EXPECT_TRUE(activated);
  return config.ActiveValue("k").value_or("none");
}

TEST(RemoteConfigThreaded, AFetchedDocumentServesAgainUntilItExpires) {
  TempDir folder;
  HttpServer server;
  server.Serve("/config", R"({"k": 1})");
  EXPECT_EQ(FetchAndActivate(folder / "data", server.Url("/config"), 12), "1");
  server.Serve("/config", R"({"k": 2})");
  // The server already answers 2, so a 1 can only come from the copy kept by the first launch.
  EXPECT_EQ(FetchAndActivate(folder / "data", server.Url("/config"), 12), "1");
  EXPECT_EQ(server.Hits("/config"), 1);
  EXPECT_EQ(FetchAndActivate(folder / "data", server.Url("/config"), 0), "2");
}

TEST(RemoteConfigThreaded, AKeptCopyFromTheFutureIsFetchedAgain) {
  // The last two lie at the ends of the signed 64-bit range; with the negative one, a plain `now -
  // fetchTime` would overflow for any present time above zero.
  for (const char* time : {"4102444800", "9223372036854775807", "-9223372036854775807"}) {
    SCOPED_TRACE(time);
    TempDir folder;
    HttpServer server;
    server.Serve("/config", R"({"k": 2})");
    // The kept copy says 1 and the server 2, so the result shows which was used. Doubled braces
    // are literal ones to fmt.
    folder.Write("data/remote_config.json",
                 fmt::format(R"({{"fetchTime": {}, "values": {{"k": 1}}}})", time));
    EXPECT_EQ(FetchAndActivate(folder / "data", server.Url("/config"), 12), "2");
    EXPECT_EQ(server.Hits("/config"), 1);
  }
}

}  // namespace
}  // namespace lumo
