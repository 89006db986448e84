/*
 * Picks, sizes and shrinks the sprite of a hold's tail. SetTailSprite has to run first, since it
 * stores the sprite that PressLongNote puts back on release. After Activate, OnFrame takes off
 * height until none is left and then hides the tail.
 */
#include "gameplay/tr_note_tail.h"

#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/ball.h"
#include "gameplay/level_manager.h"

namespace lumo {
namespace {

constexpr float kWidth = 0.61f;
constexpr float kShrinkRate = 0.65f;

}  // namespace

void TR_NoteTail::SetTailSprite(int lane, int objectCount) {
  const bool players = lane >= Ball::kFirstPlayerLane;
  currentSprite = tailSprites.at(players ? lane - Ball::kFirstPlayerLane : tailSprites.size() - 2);
  spriteRenderer->sprite = currentSprite;
  spriteRenderer->color = kWhite.WithAlpha(players ? 0.7f : 0.5f);
  const float speed = LevelManager::Instance()->currentLevelDetail->currentSpeed;
  // Five objects at speed 15 give a height of 4.7 * 15 / 15 = 4.7.
  spriteRenderer->size = Vec2(kWidth, (objectCount - 1 + 0.7f) * speed / 15);
}

void TR_NoteTail::SetTailActive(bool active) { spriteRenderer->SetEnabled(active); }

bool TR_NoteTail::IsShown() const { return spriteRenderer->IsEnabled(); }

void TR_NoteTail::PressLongNote(bool pressed) {
  spriteRenderer->sprite = pressed ? tailSprites.back() : std::exchange(currentSprite, nullptr);
}

Vec2 TR_NoteTail::TailSize() const { return spriteRenderer->size.value_or(Vec2(0)); }

void TR_NoteTail::DecreaseSize(float amount) {
  spriteRenderer->size = TailSize() - Vec2(0, amount);
}

void TR_NoteTail::OnFrame() {
  if (!m_startedScaling || !IsShown()) return;
  // At a drop speed of 10, a frame of 0.02 s takes off 0.13.
  DecreaseSize(m_nodeDropSpeed * Time::Delta() * kShrinkRate);
  if (TailSize().y <= 0) SetTailActive(false);
}

}  // namespace lumo
