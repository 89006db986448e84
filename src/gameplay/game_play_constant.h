// The tuning values of play. The scene fills them, and nothing changes them afterwards.
#pragma once

#include <string>

#include "app/singleton_mono.h"
#include "engine/core/run.h"
#include "gameplay/play_enums.h"

namespace lumo {

class GamePlayConstant : public SingletonMono<GamePlayConstant> {
 public:
  // The points of each tier, before the combo multiplier.
  int SICK_HIT = 20;
  int GOOD_HIT = 10;
  int BAD_HIT = 5;
  int SHIT_HIT = 0;

  /// The battle bar's maximum. It starts at half of this, rounded down.
  int PROGRESSION_BAR = 10;
  int LIMIT_REVIVE_TIME = 5;
  /// The seconds between the chart's last note and the song's end.
  float END_SONG_OFFSET = 2;

  // Distances from the receptor, in world units. BAD_OFFSET is half the hit box's height.
  float SICK_OFFSET = 0;
  float GOOD_OFFSET = 0;
  float BAD_OFFSET = 0;

  /// The song clock starts this many seconds below zero.
  float OFFSET_START_ROAD = 0;
  /// The frames between two passes that recycle notes.
  int POOL_FRAME_RATE_PER_UPDATE = 1;

  // Fractions of the maximum score.
  float ONE_STAR = 0;
  float TWO_STAR = 0;
  float THREE_STAR = 0;

  /// In seconds.
  int TIME_TO_NEXT_FREE_SPIN = 0;

  /// The side that the explore buttons are on: 0 home, 1 explore.
  static inline int exploreMode = 0;
  static inline SongStartPlacement songStartPlacementCur = SongStartPlacement::songlist;
  static inline SongMode songModeCur = SongMode::none;
  static inline std::string selectedTabName;

  void Fields(auto& field) {
    field("SICK_HIT", SICK_HIT);
    field("GOOD_HIT", GOOD_HIT);
    field("BAD_HIT", BAD_HIT);
    field("SHIT_HIT", SHIT_HIT);
    field("PROGRESSION_BAR", PROGRESSION_BAR);
    field("LIMIT_REVIVE_TIME", LIMIT_REVIVE_TIME);
    field("END_SONG_OFFSET", END_SONG_OFFSET);
    field("SICK_OFFSET", SICK_OFFSET);
    field("GOOD_OFFSET", GOOD_OFFSET);
    field("BAD_OFFSET", BAD_OFFSET);
    field("OFFSET_START_ROAD", OFFSET_START_ROAD);
    field("POOL_FRAME_RATE_PER_UPDATE", POOL_FRAME_RATE_PER_UPDATE);
    field("ONE_STAR", ONE_STAR);
    field("TWO_STAR", TWO_STAR);
    field("THREE_STAR", THREE_STAR);
    field("TIME_TO_NEXT_FREE_SPIN", TIME_TO_NEXT_FREE_SPIN);
  }

 private:
  // Inline, so that it is linked wherever the statics are used.
  static inline const ResetAtEndOfRun kReset{[] {
    exploreMode = 0;
    songStartPlacementCur = SongStartPlacement::songlist;
    songModeCur = SongMode::none;
    selectedTabName.clear();
  }};
};

}  // namespace lumo
