/*
 * Shows earned stars by swapping their sprites after a grow tween, and resets them for the next
 * count.
 */
#include "screens/tr_stars.h"

#include "engine/animation/tween.h"
#include "engine/object/scene_object.h"
#include "engine/ui/image.h"

namespace lumo {

void TR_Stars::ResetStars() {
  for (const Ref<ui::Image>& star : starImages) {
    // A grow tween still running would otherwise light the star again after the reset.
    Tween::KillAll(star->Object());
    star->GetTransform().SetLocalScale(1);
    star->sprite = starOFF;
  }
}

void TR_Stars::SetStar(int starIndex) {
  const Ref<ui::Image> star = starImages.at(starIndex);
  tween::Scale(star->Object(), Vec3(targetScale), 0.25f).OnComplete([star, lit = starON] {
    star->sprite = lit;
  });
}

}  // namespace lumo
