#include "gameplay/tutorial_key_hints.h"

#include <algorithm>
#include <limits>

#include "engine/host/screen.h"
#include "engine/object/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/gameplay.h"
#include "gameplay/tr_arrow.h"
#include "gameplay/tr_arrow_controller.h"

namespace lumo {
namespace {

/// The least room kept between the caps and the caption, and the smallest the caption is drawn.
constexpr float kTightGap = 3, kSmallestCaption = 0.75f;

/// Moves the rectangle so that its centre stands at that point of its parent.
void PlaceCentre(SceneObject& object, Vec2 centre) {
  ui::RectTransform& rect = ui::RectTransform::Of(object);
  const Vec2 now =
      Vec2(object.GetTransform().LocalPosition()) + (Vec2(0.5f) - rect.Pivot()) * rect.Size();
  rect.SetAnchoredPosition(rect.AnchoredPosition() + centre - now);
}

}  // namespace

void TutorialKeyHints::OnLateFrame() {
  const Ref<Gameplay> gameplay = Gameplay::Instance();
  if (!gameplay || !gameplay->arrowController) return;
  const TR_ArrowController& receptors = *gameplay->arrowController;
  if (!receptors.arrowCamera) return;
  const Camera& camera = *receptors.arrowCamera;

  // The interface's world is the screen's pixels, so a point of the screen is this one's local.
  const Transform& here = GetTransform();
  const auto local = [&](Vec2 screen) { return Vec2(here.ToLocal(Vec3(screen, 0))); };
  float ringsBottom = std::numeric_limits<float>::max();
  float left = ringsBottom, right = -ringsBottom;
  for (size_t i = 0; i < keys.size(); ++i) {
    const Ref<TR_Arrow>& arrow = receptors.arrows[i];
    if (!arrow || !keys[i]) continue;
    Rect ring{};
    for (const Ref<SpriteRenderer>& skin : arrow->m_arrowSkin) {
      if (!skin) continue;
      const Rect bounds = skin->Bounds();
      ring = ring.IsEmpty() ? bounds
                            : Rect::Around({ring.Min(), ring.Max(), bounds.Min(), bounds.Max()});
    }
    const Vec3 centre = arrow->GetTransform().Position();
    if (ring.IsEmpty()) ring = {centre.x, centre.y, 0, 0};
    const Vec2 low = local(camera.WorldToScreenPoint({ring.Center().x, ring.y, centre.z}));
    const float half = ui::RectTransform::Of(*keys[i]).Size().y / 2;
    PlaceCentre(*keys[i], {low.x, low.y - gap - half});
    ringsBottom = std::min(ringsBottom, low.y - gap - 2 * half);
    left = std::min(left, low.x);
    right = std::max(right, low.x);
  }
  if (!caption || left > right) return;

  // The caption stays under the caps. Where the safe area leaves less room, it comes closer to
  // them and grows smaller, and at its smallest lifts the caps a little towards their rings.
  const float height = ui::RectTransform::Of(*caption).Size().y;
  const float room = ringsBottom - local({0, Screen::SafeArea().y}).y;
  const float spacing = std::clamp((room - height) / 2, kTightGap, gap);
  const float scale = std::clamp((room - 2 * spacing) / height, kSmallestCaption, 1.0f);
  const float lift = std::clamp(2 * spacing + scale * height - room, 0.0f, gap - kTightGap);
  for (const Ref<SceneObject>& key : keys) {
    if (!key || lift == 0) continue;
    ui::RectTransform& rect = ui::RectTransform::Of(*key);
    rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(0, lift));
  }
  caption->GetTransform().SetLocalScale(scale);
  PlaceCentre(*caption, {(left + right) / 2, ringsBottom + lift - spacing - scale * height / 2});
}

}  // namespace lumo
