// A bare scene with the analytics façade and the app platform's manager, writing to a data folder
// of its own, with the platform started unless asked otherwise.
#pragma once

#include <string>
#include <vector>

#include "analytics/analytic_service.h"
#include "analytics/firebase_manager.h"
#include "app/do_on_main_thread.h"
#include "engine/io/paths.h"
#include "services/event_file.h"
#include "services/sdk_worker.h"
#include "support/analytics_events.h"
#include "support/bare_scene.h"
#include "support/temp_dir.h"

namespace lumo {

class AnalyticsFixture {
 public:
  explicit AnalyticsFixture(bool start = true,
                            const std::function<void(FirebaseManager&)>& fill = {}) {
    Paths::SetData(folder / "data");
    scene.Add<DoOnMainThread>();
    analytics = &scene.Add<AnalyticService>([](AnalyticService& a) { a.isShowDebugLog = false; });
    firebase = &scene.Add<FirebaseManager>([&](FirebaseManager& f) {
      f.enableFirebaseAnalytic = true;
      if (fill) fill(f);
    });
    if (start) {
      firebase->Init();
      Settle();
    }
  }

  /// Lets every completion in and runs the frames that handle it.
  void Settle(int frames = 2) {
    for (int i = 0; i < frames; ++i) {
      SdkWorker::Drain();
      scene.Frame();
    }
  }
  std::vector<Json> Lines(const std::string& sink) const { return SinkLines(File(), sink); }
  std::vector<std::string> Names(const std::string& sink) const { return SinkNames(File(), sink); }
  std::filesystem::path File() const { return folder / "data" / EventFile::kFileName; }

  TempDir folder;
  BareScene scene;
  AnalyticService* analytics = nullptr;
  FirebaseManager* firebase = nullptr;
};

}  // namespace lumo
