/*
 * Lengthens a tiled sprite downward from a fixed top and sends a temporary bulge down it. OnStart
 * records the unstretched height and x scale that the other methods build on, so it has to run
 * first. neckSize tracks the length in segments and sets how many steps a swallow takes.
 */
#include "gameplay/stage/neck_expander.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/object/scene_object.h"
#include "engine/render/sprite_renderer.h"

namespace lumo {
namespace {

float DrawHeight(const SpriteRenderer& renderer) { return renderer.LocalBounds().height; }

}  // namespace

void NeckExpander::OnStart() {
  if (!firstNeck) return;
  originalNeckScaleX = firstNeck->GetTransform().LocalScale().x;
  baseNeckSizeY = DrawHeight(*firstNeck);
}

// World height of one segment, or 0 without a renderer, in which case the bulge pulses without
// descending.
float NeckExpander::SegmentHeight() const {
  const SpriteRenderer* segment = neckTemplate ? neckTemplate->Get<SpriteRenderer>() : nullptr;
  return segment ? segment->Bounds().height : 0;
}

void NeckExpander::ExpandNeck(float size) {
  if (!firstNeck || !neckTemplate) return;
  const Rect local = firstNeck->LocalBounds();
  // Growth is in multiples of the starting height: with a base of 2, a size of 3 adds 6 to the
  // local height and 3 to neckSize.
  firstNeck->size = Vec2(local.width, local.height + baseNeckSizeY * size);
  const Vec3 top = neckTemplate->GetTransform().Position();
  const float height = firstNeck->Bounds().height;
  // Positions are taken as sprite centres, so the centre drops by half the gain in height. With
  // segments 2 high and a neck of 8, it sits 4 - 1 = 3 below the template and the top edges stay
  // level.
  firstNeck->GetTransform().SetPosition({top.x, top.y - (height / 2 - SegmentHeight() / 2), top.z});
  neckSize += size;
}

void NeckExpander::Reset() {
  if (!firstNeck || !neckTemplate) return;
  firstNeck->GetTransform().SetPosition(neckTemplate->GetTransform().Position());
  firstNeck->size = Vec2(firstNeck->LocalBounds().width, baseNeckSizeY);
  neckSize = 1;
}

int NeckExpander::SwallowSteps() const {
  // The cast truncates, so a neckSize of 3.7 gives 3 steps.
  return std::min(static_cast<int>(neckSize), kMaxBulgeSteps);
}

void NeckExpander::PlaySwallowEffect() {
  if (!neckTemplate || !upperNeckGroup) return;
  SceneObject& bulge = upperNeckGroup->AddChild("Swallow");
  if (const SpriteRenderer* segment = neckTemplate->Get<SpriteRenderer>()) {
    SpriteRenderer& copy = bulge.Add<SpriteRenderer>();
    copy.sprite = segment->sprite;
    copy.material = segment->material;
    copy.color = segment->color;
    copy.sortingOrder = segment->sortingOrder;
    copy.pixelsPerUnit = segment->pixelsPerUnit;
    copy.size = segment->size;
  }
  Transform& transform = bulge.GetTransform();
  const Vec3 top = neckTemplate->GetTransform().Position();
  transform.SetPosition({top.x, top.y, top.z - 0.01f});
  Vec3 scale = neckTemplate->GetTransform().LocalScale();
  scale.x *= kBulge;
  transform.SetLocalScale(scale);

  const Vec3 start = transform.LocalPosition();
  const float localTop = neckTemplate->GetTransform().LocalPosition().y;
  const float segment = SegmentHeight();
  Sequence sequence(bulge);
  const Ref<SceneObject> moving = bulge;
  // One step lasts 0.08 s, so 5 segments take 0.4 s. The move for i = 0 subtracts nothing, so the
  // descent begins with the second step.
  for (int i = 0; i < SwallowSteps(); ++i) {
    const Vec3 wide(originalNeckScaleX * kBulge, scale.y, scale.z);
    const Vec3 narrow(originalNeckScaleX, scale.y, scale.z);
    sequence.Append(tween::Scale(bulge, wide, 0.03f));
    sequence.Append(tween::Scale(bulge, narrow, 0.05f));
    // The Ref is captured by value and tested on use, since the bulge may be gone before the
    // callback runs.
    sequence.AppendCallback([moving, start, localTop, segment, i] {
      if (moving) {
        moving->GetTransform().SetLocalPosition(
            {start.x, localTop - segment * static_cast<float>(i), start.z});
      }
    });
  }
  sequence.OnComplete([moving] {
    if (moving) moving->Destroy();
  });
}

}  // namespace lumo
