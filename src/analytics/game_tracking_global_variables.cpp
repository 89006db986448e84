/*
 * Empties the three tracking labels when a run ends, so the next one starts blank.
 */
#include "analytics/game_tracking_global_variables.h"

#include "engine/core/run.h"

namespace lumo {
namespace {

const ResetAtEndOfRun kReset([] {
  GameTrackingGlobalVariables::connection.clear();
  GameTrackingGlobalVariables::location.clear();
  GameTrackingGlobalVariables::reward.clear();
});

}  // namespace
}  // namespace lumo
