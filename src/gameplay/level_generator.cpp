/*
 * Turns chart text into spawn requests in two steps: CreateLevelFromJson parses the text and keeps
 * the chart, and CreateBalls walks its notes and passes them to the platform. Without a chart,
 * CreateBalls does nothing.
 */
#include "gameplay/level_generator.h"

#include "content/chart/level_data.h"
#include "gameplay/platform_controller.h"

namespace lumo {

void LevelGenerator::CreateLevelFromJson(std::string_view json,
                                         const std::function<void(bool)>& onDone) {
  auto chart = std::make_shared<LevelData>();
  // The callback borrows `chart` and `onDone` by reference, so it has to run before this method
  // returns.
  chart->CreateLevelFromJsonOnly(json, [&](bool built) {
    if (built) levelData = chart;
    onDone(built);
  });
}

void LevelGenerator::CreateBalls() {
  if (!levelData) return;
  using Line = PlatformController::Line;
  // Each kind is numbered by itself from 0: ball, fever, ball become ball 0, fever 0, ball 1.
  int params = 0, fevers = 0, strongs = 0, focuses = 0, balls = 0;
  for (const LevelData::NoteData& note : levelData->noteList) {
    const Line line = note.location;
    if (line == PlatformController::kParamLine) {
      platform->RequestCreateParam(params++, note.timeAppear, note.param);
    } else if (line == PlatformController::kFeverLine) {
      platform->RequestCreateFeverMode(fevers++, note.timeAppear, note.duration, line);
    } else if (line == PlatformController::kStrongLine) {
      platform->RequestCreateStrongNote(strongs++, note.timeAppear, line);
    } else if (line == PlatformController::kEnemyFocusLine ||
               line == PlatformController::kPlayerFocusLine) {
      platform->RequestCreateFocusCamera(focuses++, note.timeAppear, note.duration, line);
    } else if (line >= PlatformController::kFirstNoteLine) {
      platform->RequestCreateBall(balls++, note.timeAppear, note.duration, line, NoteType::UNKNOWN,
                                  ScoreTier::UNKNOWN);
    }
  }
  platform->ReserveBalls();
}

}  // namespace lumo
