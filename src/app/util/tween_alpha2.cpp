/*
 * Moves the alpha of whichever target the object has, tried in a fixed order: UI graphic, sprite
 * renderer, material. Reading and writing use the same order. Both look for the graphic on each
 * call, but find the other two through Cache. OnUpdate turns the tween's factor into an alpha
 * between the two ends and hands it to SetValue.
 */
#include "app/util/tween_alpha2.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"

namespace lumo {

void TweenAlpha2::Cache() {
  // The search runs once per tween, even when it finds nothing, so a renderer added later is not
  // picked up.
  if (mCached) return;
  mCached = true;
  if (SpriteRenderer* sprite = Object().Get<SpriteRenderer>()) {
    spriteRenderer = *sprite;
  } else if (const MeshRenderer* mesh = Object().Get<MeshRenderer>(); mesh && !mMat) {
    // Without a sprite renderer, the material of the object's renderer fades, unless the tween was
    // given one of its own.
    mMat = mesh->material;
  }
}

float TweenAlpha2::value() {
  if (const auto* graphic = Object().Get<ui::Graphic>()) return graphic->color.a;
  Cache();
  if (spriteRenderer) return spriteRenderer->color.a;
  if (mMat) return mMat->GetColor().a;
  return 1;
}

void TweenAlpha2::SetValue(float alpha) {
  if (auto* graphic = Object().Get<ui::Graphic>()) {
    graphic->color.a = alpha;
    for (Renderer* below : Object().GetAllInChildren<Renderer>(FindInActive)) {
      // Only the renderer's own object is tested for the name, so one further below a kKeepName
      // object still fades.
      if (below == graphic || below->Object().Name() == kKeepName) continue;
      if (dynamic_cast<ui::Graphic*>(below) || dynamic_cast<SpriteRenderer*>(below))
        below->color.a = alpha;
    }
    return;
  }
  Cache();
  if (spriteRenderer) return setAlphaAnimChilren(Object(), alpha);
  if (mMat) {
    Color color = mMat->GetColor();
    color.a = alpha;
    mMat->SetColor(Material::kColor, color);
  }
}

void TweenAlpha2::OnUpdate(float factor, bool /*isFinished*/) {
  // The factor is held to 0..1, so an overshoot cannot pass either end: from 1 to 0, a factor of
  // 1.2 gives 0, not -0.2.
  SetValue(from + std::clamp(factor, 0.0f, 1.0f) * (to - from));
}

TweenAlpha2& TweenAlpha2::Begin(SceneObject& object, float duration, float alpha) {
  TweenAlpha2& tween = Tweener::Begin<TweenAlpha2>(object, duration);
  tween.from = tween.value();
  tween.to = alpha;
  if (duration <= 0) {
    tween.Sample(1, true);
    tween.SetEnabled(false);
  }
  return tween;
}

void TweenAlpha2::setAlphaAnimChilren(SceneObject& object, float alpha) {
  for (SpriteRenderer* sprite : object.GetAllInChildren<SpriteRenderer>()) sprite->color.a = alpha;
}

void TweenAlpha2::SetAlpha(Renderer& renderer, float alpha) {
  if (auto* sprite = dynamic_cast<SpriteRenderer*>(&renderer); sprite && sprite->material) {
    Color color = sprite->material->GetColor();
    color.a = alpha;
    sprite->material->SetColor(Material::kColor, color);
  }
}

}  // namespace lumo
