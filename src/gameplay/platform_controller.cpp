/*
 * Turns the queued events of a chart into play. While the song clock runs, each frame spawns the
 * notes whose time is near, then fires at most one due camera focus, one fever and one param
 * event, and on some frames sends back notes far below the camera. The queues have to be filled in
 * order of time, because due events are taken from the front and strong notes are found by binary
 * search. A note's starting height is the time it has left multiplied by the speed, so the speed
 * has to be loaded before notes spawn. Spawned notes stay in one list that reviving, clearing and
 * recycling share.
 */
#include "gameplay/platform_controller.h"

#include "engine/core/text.h"
#include "engine/object/collider.h"
#include "engine/object/object_pool.h"
#include "engine/render/camera.h"
#include "gameplay/ball.h"
#include "gameplay/game_play_constant.h"
#include "gameplay/gameplay.h"
#include "gameplay/level_manager.h"
#include "gameplay/player.h"
#include "gameplay/tr_effect_controller.h"
#include "gameplay/tr_pvp_manager.h"
#include "gameplay/tr_skin_manager.h"
#include "gameplay/ui_gameplay.h"

namespace lumo {
namespace {

// Seconds before its time that a note is spawned; at speed 10 its first object starts about 30
// units above the receptors.
constexpr float kLookAhead = 3;
constexpr float kTickLength = LevelData::kTickSeconds;
constexpr float kReviveClearance = 17;
constexpr float kRecycleDistance = 20;
/// Keeps the player's notes out of the receptors' triggers, so that only a press can hit them.
constexpr float kPressOnlyDepth = -5;
/// No playable chart comes near this; one that does pays for the rest as it goes.
constexpr int kMaxReserved = 2000;

// A part of a tick counts as a whole one, so 2.5 ticks give three objects and a duration of zero
// gives none.
int ObjectCount(float duration) { return static_cast<int>(std::ceil(duration / kTickLength)); }

}  // namespace

PlatformController::CreateParamRequest::CreateParamRequest(int order, float timeAppear,
                                                           std::string text)
    : order(order), timeAppear(timeAppear), param(std::move(text)) {
  // The first mark found in a piece decides its kind: "p:BF-e:Owl" splits into two pieces and
  // gives the ids BF and Owl. An id can't hold a hyphen, since that splits the text, and an id
  // whose mark is absent stays empty.
  const std::pair<std::string_view, std::string*> kinds[] = {
      {"p:", &playerId}, {"e:", &enemyId}, {"m:", &midId}, {"bg:", &backgroundId}};
  for (const std::string_view piece : text::Split(param, '-')) {
    for (const auto& [mark, id] : kinds) {
      if (!text::Contains(piece, mark)) continue;
      *id = text::Replace(piece, mark, "");
      break;
    }
  }
}

void PlatformController::RequestCreateBall(int order, float timeAppear, float duration, Line line,
                                           NoteType noteType, ScoreTier scoreTier) {
  createBallRequests.push_back({order, timeAppear, duration, line, noteType, scoreTier});
}

void PlatformController::RequestCreateFocusCamera(int order, float timeAppear, float duration,
                                                  Line line) {
  createFocusCameraRequests.push_back({order, timeAppear, duration, line});
}

void PlatformController::RequestCreateFeverMode(int order, float timeAppear, float duration,
                                                Line line) {
  createFeverModeRequests.push_back({order, timeAppear, duration, line});
}

void PlatformController::RequestCreateStrongNote(int order, float timeAppear, Line line) {
  createStrongNoteRequests.push_back({order, timeAppear, line});
}

void PlatformController::RequestCreateParam(int order, float timeAppear, std::string param) {
  createParamRequests.emplace_back(order, timeAppear, std::move(param));
}

void PlatformController::ReserveBalls() {
  // A second's grace covers the fall to the miss line.
  constexpr float kAfterlife = Ball::kLingerTime + 1;
  // Each note adds its objects when it spawns and takes them off once it has ended and lingered;
  // the highest running sum is the size needed. With +3 at 0 s, +2 at 1 s and -3 at 2 s the sums
  // are 3, 5 and 2, so five are reserved.
  std::vector<std::pair<float, int>> changes;
  for (const CreateBallRequest& note : createBallRequests) {
    const int count = std::max(0, ObjectCount(note.duration));
    changes.emplace_back(note.timeAppear - kLookAhead, count);
    changes.emplace_back(note.timeAppear + note.duration + kAfterlife, -count);
  }
  // At equal times the pair order puts negative changes first, so objects given back at that
  // moment count as free for a note that spawns then.
  std::ranges::sort(changes);
  int alive = 0, most = 0;
  for (const auto& [time, change] : changes) most = std::max(most, alive += change);
  ballPool->Reserve(std::min(most, kMaxReserved));
}

// The ball queue is left alone; ClearCreateBallRequests empties it. The timer that ends a fever is
// stopped so that it can't switch off a later one, which is why the fever is switched off directly
// here.
void PlatformController::ClearNotesRequest() {
  createFocusCameraRequests.clear();
  createStrongNoteRequests.clear();
  createFeverModeRequests.clear();
  createParamRequests.clear();
  m_feverEnd.Stop();
  effectController->ResetFocusCamera();
  effectController->SetFeverModeOff();
}

void PlatformController::ClearAllBall() {
  // The list is emptied before the first ball goes back, so a call that reaches ballList on the
  // way can't disturb this loop.
  for (const Ref<Ball>& ball : std::exchange(ballList, {})) ball->ReturnToPool();
}

void PlatformController::ResumeRevive() {
  // They stay in the list until they are back in the pool, where ClearAllBall can still reach them.
  for (const Ref<Ball>& ball : ballList) {
    if (ball->IsFalling() && ball->Height() <= kReviveClearance) ball->Destroy();
  }
}

float PlatformController::GetCorrespondingPosX(int lane) const {
  if (lane < 0) return 0;
  // Lanes 0 to 3 and 4 to 7 share the four receptors, counted from the right arrow: lane 5 gives 5
  // % 4 = 1, the up arrow.
  const Ref<SceneObject> receptors[] = {rightArrow, upArrow, downArrow, leftArrow};
  return receptors[lane % 4]->GetTransform().Position().x;
}

void PlatformController::OnStart() { ballPool = ObjectPool::Find(ballTemplate.Name()); }

void PlatformController::OnFrame() {
  if (!player->IsStarted()) return;
  SpawnDueNotes();
  if (IsDue(createFocusCameraRequests)) FireCameraFocus();
  if (IsDue(createFeverModeRequests)) FireFever();
  if (IsDue(createParamRequests)) FireParam();
  // At least 1, because the remainder below can't be taken by zero.
  const int period = std::max(1, GamePlayConstant::Instance()->POOL_FRAME_RATE_PER_UPDATE);
  if (++frameSinceLevelLoaded % period == 0) Recycle();
}

template <class Request>
bool PlatformController::IsDue(const std::deque<Request>& queue) const {
  return !queue.empty() && player->playerTime >= queue.front().timeAppear;
}

void PlatformController::SpawnDueNotes() {
  // An object that has gone back to the pool by itself must leave the list before it is reused.
  std::erase_if(ballList, [](const Ref<Ball>& ball) { return !ball->Object().IsActiveSelf(); });
  // Drains every note that is near, so notes of one chord appear in the same frame. A note at 10 s
  // spawns on the first frame after the clock passes 7 s.
  while (!createBallRequests.empty() &&
         createBallRequests.front().timeAppear - player->playerTime < kLookAhead) {
    // Copied, because pop_front destroys the element that front refers to.
    const CreateBallRequest request = createBallRequests.front();
    createBallRequests.pop_front();
    SpawnNote(request);
  }
}

void PlatformController::SpawnNote(const CreateBallRequest& request) {
  const LevelManager& levels = *LevelManager::Instance();
  const int lane = static_cast<int>(request.line) - static_cast<int>(kFirstNoteLine);
  const int count = ObjectCount(request.duration);
  // A note is strong when a strong request has exactly its time. The search leaves that queue as
  // it is; ClearNotesRequest empties it.
  const bool strong = std::ranges::binary_search(createStrongNoteRequests, request.timeAppear, {},
                                                 &CreateStrongNoteRequest::timeAppear);
  const SkinArrowConfig* skin = TR_SkinManager::Instance()->GetCurrentSkinArrow();
  const float receptorHeight = leftArrow->GetTransform().Position().y;

  for (int i = 0; i < count; ++i) {
    // Each object of a long note is due one tick after the one before. Its height comes from the
    // clock at this moment, so a note spawned a little late starts lower by just that much.
    const double due = request.timeAppear + static_cast<double>(i) * kTickLength;
    const auto height = static_cast<float>((due - player->playerTime) * currentNoteSpeed);
    Ball& ball =
        *ballPool->Take({GetCorrespondingPosX(lane), receptorHeight + height, 0}).Get<Ball>();
    ball.isHeadOfLongNote = i == 0;
    ball.isPlayerNote = lane >= Ball::kFirstPlayerLane;
    ball.SetSkin(skin);
    ball.SetSprite(lane, count, strong);
    ball.Object().SetTag(ball.isPlayerNote ? Ball::kPlayerTag : Ball::kEnemyTag);
    ball.collider->center.z = ball.isPlayerNote && !levels.enableAutoPlay ? kPressOnlyDepth : 0;
    if (!ball.isPlayerNote && levels.IsBattle()) {
      ball.SetScoreTier(TR_PvPManager::Instance()->SetScoreTierForEnemyNote());
    }
    // The time of the whole note, the same for each of its objects, while timeDue is the object's
    // own.
    ball.timeAppear = request.timeAppear;
    ball.timeDue = due;
    ball.SetNodeDropSpeed(currentNoteSpeed);
    ball.Init();
    ballList.emplace_back(ball);
  }
}

void PlatformController::FireCameraFocus() {
  auto& queue = createFocusCameraRequests;
  const CreateFocusCameraRequest focus = queue.front();
  queue.pop_front();
  focus.line == kEnemyFocusLine ? effectController->FocusOnEnemy()
                                : effectController->FocusOnPlayer();
  // Read after the pop, so the front is now the next focus. After a focus at 10 s that lasts 2 s,
  // one at 12 s takes over directly, while one at 12.5 s leaves a gap and the middle gets its
  // call.
  const bool handsOver =
      !queue.empty() && queue.front().timeAppear <= focus.timeAppear + focus.duration;
  if (!handsOver) effectController->FocusOnMiddle(focus.duration);
}

void PlatformController::FireFever() {
  effectController->SetFeverModeOn();
  // The timer of an earlier fever would otherwise cut this one short.
  m_feverEnd.Stop();
  m_feverEnd = After(createFeverModeRequests.front().duration,
                     [this] { effectController->SetFeverModeOff(); });
  createFeverModeRequests.pop_front();
}

// The enemy's id is used just as the chart gives it. Nothing here waits for the characters to
// load, since the callback is empty.
void PlatformController::FireParam() {
  const CreateParamRequest request = std::move(createParamRequests.front());
  createParamRequests.pop_front();
  LevelManager& levels = *LevelManager::Instance();
  levels.SetBackground(request.backgroundId);
  // A chart names the player's and the middle character's defaults for the skins that are worn.
  const std::string player = LevelManager::WornCharacterId(CharacterType::Player, request.playerId);
  const std::string middle =
      LevelManager::WornCharacterId(CharacterType::MiddleCharacter, request.midId);
  UIGameplay& hud = *Gameplay::Instance()->MainGameUI();
  hud.InitPlayerIcon(player);
  hud.InitEnemyIcon(request.enemyId);
  levels.LoadAllCharacters(player, request.enemyId, middle, [](bool) {});
}

void PlatformController::Recycle() {
  // With the camera at y = 5 the limit is -15, and a note at or below that goes back unless it
  // still awaits judgement.
  const float limit = gameplayCamera->GetTransform().Position().y - kRecycleDistance;
  std::erase_if(ballList, [&](const Ref<Ball>& ball) {
    if (ball->Height() > limit || ball->IsAwaitingJudgement()) return false;
    ball->ReturnToPool();
    return true;
  });
}

}  // namespace lumo
