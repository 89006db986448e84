/*
 * Starts the game against a configuration server that stalls, and checks that loading ends between
 * 10 and 12 seconds without a fault.
 */
#include <gtest/gtest.h>

#include "app/t_system.h"
#include "engine/core/faults.h"
#include "engine/core/time.h"
#include "engine/host/headless_host.h"
#include "engine/io/paths.h"
#include "engine/io/settings.h"
#include "scene/game_scene.h"
#include "services/sdk_worker.h"
#include "support/http_server.h"
#include "support/temp_dir.h"

namespace lumo {
namespace {

TEST(StartUpThreaded, RemoteConfigurationSilentForTenSecondsHoldsStartUpNoLonger) {
  HttpServer server;
  server.Stall("/config");
  TempDir folder;
  HeadlessHost host(HostOptions{.dataDir = folder / "data", .assetsDir = Paths::Assets()});
  Settings::Override("remoteConfig.url", server.Url("/config"));
  // Far beyond the 20 seconds simulated, so the request's own timeout can't be what ends the wait.
  Settings::Override("remoteConfig.timeoutSeconds", 120);
  Settings::Override("ads.fill", false);
  host.Load(BuildGameScene);
  double doneAt = -1;
  // At most 1200 frames of 1/60 second; if loading never ends, doneAt stays -1 and the lower bound
  // fails.
  for (int frame = 0; frame < 20 * 60 && doneAt < 0; ++frame) {
    host.Frame(1.0 / 60);
    SdkWorker::Drain();
    if (TSystem::instance()->isLoadingDone) doneAt = Time::Real();
  }
  EXPECT_GE(doneAt, 10);
  EXPECT_LT(doneAt, 12);
  EXPECT_EQ(Faults::Count(), 0) << Faults::Last();
}

}  // namespace
}  // namespace lumo
