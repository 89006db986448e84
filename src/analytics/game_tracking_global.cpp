/*
 * Empties the shared tracking labels and the first-time-user location when a run ends, so old text
 * cannot label later events.
 */
#include "analytics/game_tracking_global.h"

#include "analytics/ftue_tracking.h"
#include "engine/core/run.h"

namespace lumo {
namespace {

const ResetAtEndOfRun kReset([] {
  GameTrackingGlobalVariables::connection.clear();
  GameTrackingGlobalVariables::location.clear();
  GameTrackingGlobalVariables::reward.clear();
  FTUETrackingGlobalVariables::location.clear();
});

}  // namespace
}  // namespace lumo
