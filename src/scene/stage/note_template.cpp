/*
 * Builds the template of a note: a root with the ball, its sprite and its collider, and children
 * for the tail, the glow and the sparks, which the ball refers to. The lambda keeps its own copy
 * of the skin, so the caller's need not outlive the call.
 */
#include "scene/stage/note_template.h"

#include "content/asset_tables.h"
#include "engine/object/collider.h"
#include "gameplay/ball.h"
#include "gameplay/tr_note_tail.h"
#include "scene/stage/lanes.h"
#include "scene/stage/props.h"

namespace lumo::stage {
namespace {

/// At this scale a tail's length, and its shrinking, match the hold.
constexpr float kTailScale = 1.5f;

// The skin needs at least one tail picture; the first is shown until another of the list is
// chosen.
TR_NoteTail& AddTail(SceneObject& note, const SkinArrowConfig& skin) {
  SpriteRenderer& renderer = AddSprite(note, skin.tails.front()->name, kTailOrder);
  renderer.GetTransform().SetLocalScale(kTailScale);
  renderer.drawMode = DrawMode::Sliced;
  // Cancels the scale for the picture's pixels: 1.5 / 1.5 leaves them at their usual size.
  renderer.pixelsPerUnit *= kTailScale;
  auto& tail = renderer.Object().Add<TR_NoteTail>();
  tail.spriteRenderer = renderer;
  tail.tailSprites = skin.tails;
  return tail;
}

ParticleSystem& AddTwinkle(SceneObject& note) {
  // A count of 0 empties the burst, so the stars come from the steady rate.
  ParticleSystem& twinkle = AddSparks(note, 0, 2.5f, kit::kGold);
  twinkle.loop = true;
  twinkle.rate = 26;
  twinkle.shape = ParticleSystem::Shape::Circle;
  twinkle.shapeSize = Vec2(4);
  return twinkle;
}

}  // namespace

Template NoteTemplate(const SkinArrowConfig& skin) {
  return Template("Note", [skin](SceneObject& root) {
    auto& ball = root.Add<Ball>();
    ball.arrowSprites = skin.notes;
    ball.spriteRenderer = root.Add<SpriteRenderer>();
    ball.spriteRenderer->sortingOrder = kNoteOrder;
    ball.noteTail = AddTail(root, skin);
    ball.feverEffect = AddGlow(root, 6.5f, kit::kCream, kGlowOrder).Object();
    ball.strongNoteEffect = AddTwinkle(root);
    ball.lightSpreadEffect = AddSparks(root, 28, 34, kit::kGold);
    // Thin, so that the receptor's box alone decides what is within reach.
    ball.collider = root.Add<BoxCollider>();
    ball.collider->size = {1, 0.002f, 0.2f};
  });
}

}  // namespace lumo::stage
