#include <atomic>
#include <chrono>
#include <thread>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/core/json.h"
#include "engine/io/background.h"
#include "engine/io/paths.h"
#include "engine/io/settings.h"
#include "services/remote_config_service.h"
#include "services/sdk_worker.h"
#include "support/bare_scene.h"
#include "support/http_server.h"
#include "support/temp_dir.h"

namespace lumo {
namespace {

/// A remote document of that many keys, numbers and texts by turns.
std::string Document(int keys) {
  std::string text = "{";
  for (int i = 0; i < keys; ++i) {
    text += i % 2 ? fmt::format(R"("key{}": {},)", i, i) : fmt::format(R"("key{}": "v{}",)", i, i);
  }
  text.back() = '}';
  return text;
}

/// One fetch of the whole document from a loopback server, as a launch makes it: the kept copy
/// is read, found stale, the document fetched, read and kept again.
void RemoteConfigFetch(benchmark::State& state) {
  const int keys = static_cast<int>(state.range(0));
  TempDir folder;
  HttpServer server;
  const std::string document = Document(keys);
  server.Serve("/config", document);
  for (auto _ : state) {
    BareScene scene;
    Paths::SetData(folder / "data");
    Settings::Override("remoteConfig.url", server.Url("/config"));
    Settings::Override("remoteConfig.timeoutSeconds", 600);
    RemoteConfigService& config = RemoteConfigService::Current();
    std::atomic<bool> fetched = false;
    config.FetchAsync(std::chrono::seconds(0), [&](ServiceTask) { fetched = true; });
    while (!fetched) {
      config.Pump();
      if (Background::IsHttpInFlight()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      scene.Frame();
    }
    SdkWorker::Drain();
    if (config.Info().lastFetchStatus != LastFetchStatus::Success) {
      state.SkipWithError("the fetch failed");
    }
  }
  state.counters["document_kB"] = document.size() / 1000.0;
}
BENCHMARK(RemoteConfigFetch)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

/// An object built member by member, then written out.
void JsonObjectBuild(benchmark::State& state) {
  const int keys = static_cast<int>(state.range(0));
  std::vector<std::string> names;
  for (int i = 0; i < keys; ++i) names.push_back(fmt::format("key{}", i));
  for (auto _ : state) {
    Json object = Json::Object{};
    for (int i = 0; i < keys; ++i) object.Set(names[i], i);
    benchmark::DoNotOptimize(object.Dump());
  }
}
BENCHMARK(JsonObjectBuild)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumo
