// Holds the game's two trackers, the first-time-user funnel and the product events.
#pragma once

#include "analytics/ftue_tracking.h"
#include "analytics/product_tracking.h"
#include "app/singleton.h"

namespace lumo {

/// Found in the scene, or made by the first access and kept across scene loads.
class GameTrackingManager : public Singleton<GameTrackingManager> {
 public:
  FTUETracking ftueTracking;
  ProductTracking productTracking;

  void OnStart() override {
    if (!ftueTracking.isInitDone) ftueTracking.LoadData();
  }
  void OnApplicationPause(bool paused) override {
    if (paused) ftueTracking.SaveData();
  }
  void OnApplicationQuit() override {
    ftueTracking.isFirstTimePlaying = false;
    ftueTracking.SaveData();
  }
};

}  // namespace lumo
