// The spawner: works the chart's queues against the song clock, and recycles the note objects.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "app/frame_order.h"
#include "content/chart/level_data.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/template.h"
#include "gameplay/play_enums.h"

namespace lumo {

class Ball;
class Camera;
class ObjectPool;
class Player;
class TR_EffectController;

class PlatformController : public Component {
 public:
  using Line = LevelData::NoteData::Line;

  // What each line of a chart carries. The notes take the last eight.
  static constexpr Line kParamLine{1}, kFeverLine{2}, kStrongLine{3};
  static constexpr Line kEnemyFocusLine{4}, kPlayerFocusLine{5}, kFirstNoteLine{6};

  struct CreateBallRequest {
    int order;
    float timeAppear, duration;
    Line line;
    NoteType noteType;
    ScoreTier scoreTier;
  };
  struct CreateFocusCameraRequest {
    int order;
    float timeAppear, duration;
    Line line;
  };
  using CreateFeverModeRequest = CreateFocusCameraRequest;
  struct CreateStrongNoteRequest {
    int order;
    float timeAppear;
    Line line;
  };
  /// Left from the template the game grew out of; nothing spawns obstacles.
  struct CreateObstacleRequest {
    CreateObstacleRequest(Vec3 pos, Vec3 startPos, int order, bool isRapid,
                          LevelData::Direction direction, float timeAppear)
        : pos(pos),
          startPos(startPos),
          order(order),
          isRapid(isRapid),
          direction(direction),
          timeAppear(timeAppear) {}
    Vec3 pos;
    Vec3 startPos;
    int order;
    bool isRapid;
    LevelData::Direction direction;
    float timeAppear;
  };
  struct CreateParamRequest {
    /// Reads the ids from a text such as "p:BF-e:Owl-m:GF-bg:Pier".
    CreateParamRequest(int order, float timeAppear, std::string param);

    int order;
    float timeAppear;
    std::string param, playerId, enemyId, midId, backgroundId;
  };

  Template ballTemplate;
  Ref<Player> player;
  Ref<Camera> gameplayCamera;
  Ref<TR_EffectController> effectController;
  Ref<SceneObject> leftArrow, downArrow, upArrow, rightArrow;

  /// The live note objects, in the order they were spawned.
  std::vector<Ref<Ball>> ballList;
  float currentNoteSpeed = 0;

  // Each queue is filled in order of time.
  void RequestCreateBall(int order, float timeAppear, float duration, Line line, NoteType noteType,
                         ScoreTier scoreTier);
  void RequestCreateFocusCamera(int order, float timeAppear, float duration, Line line);
  void RequestCreateFeverMode(int order, float timeAppear, float duration, Line line);
  void RequestCreateStrongNote(int order, float timeAppear, Line line);
  void RequestCreateParam(int order, float timeAppear, std::string param);
  /// Grows the pool to what the queued notes will need, so that play creates nothing.
  void ReserveBalls();

  void ClearCreateBallRequests() { createBallRequests.clear(); }
  void ClearNotesRequest();
  void ClearAllBall();
  /// Clears the notes near the receptors, so that a revived player has time to react.
  void ResumeRevive();
  void LoadPlatformSpeed(float speed) { currentNoteSpeed = speed; }
  float GetCorrespondingPosX(int lane) const;

  void OnStart() override;
  void OnFrame() override;
  int FrameOrder() const override { return frame_order::kSpawner; }

 private:
  template <class Request>
  bool IsDue(const std::deque<Request>& queue) const;
  void SpawnDueNotes();
  void SpawnNote(const CreateBallRequest& request);
  void FireCameraFocus();
  void FireFever();
  void FireParam();
  void Recycle();

  std::deque<CreateBallRequest> createBallRequests;
  std::deque<CreateFocusCameraRequest> createFocusCameraRequests;
  std::deque<CreateFeverModeRequest> createFeverModeRequests;
  std::deque<CreateStrongNoteRequest> createStrongNoteRequests;
  std::deque<CreateParamRequest> createParamRequests;
  Ref<ObjectPool> ballPool;
  int frameSinceLevelLoaded = 0;
  RoutineHandle m_feverEnd;
};

}  // namespace lumo
