/*
 * Maps between world, viewport and screen, and draws the enabled renderers that a camera's layers
 * let through. Enabled cameras are listed per run by OnEnable and OnDisable; DrawAll goes through
 * them by depth and picks those that draw to the given target. Draw collects the renderers, sorts
 * them, and lets each add to the draw list under the camera's view.
 */
#include "engine/render/camera.h"

#include <tuple>

#include "engine/core/faults.h"
#include "engine/core/run.h"
#include "engine/host/screen.h"
#include "engine/object/scene_object.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace lumo {
namespace {

struct Queued {
  int sortingOrder;
  float nearness;
  size_t sequence;
  Renderer* renderer;

  // The sequence breaks ties, so equal renderers keep the order they were collected in although
  // std::sort is not stable.
  bool operator<(const Queued& other) const {
    return std::tie(sortingOrder, nearness, sequence) <
           std::tie(other.sortingOrder, other.nearness, other.sequence);
  }
};

ActiveList<Camera>& EnabledCameras() { return PerRun<ActiveList<Camera>>(); }

}  // namespace

Camera* Camera::Main() {
  Camera* main = nullptr;
  const auto rank = [](const Camera& camera) {
    // False sorts before true, so cameras with the main tag come first, then the lowest depth.
    return std::pair(camera.Object().Tag() != kMainTag, camera.depth);
  };
  EnabledCameras().ForEach([&](Camera& camera) {
    if (!camera.targetTexture && (!main || rank(camera) < rank(*main))) main = &camera;
  });
  return main;
}

std::vector<Camera*> Camera::All() {
  std::vector<Camera*> cameras;
  EnabledCameras().ForEach([&](Camera& camera) { cameras.push_back(&camera); });
  std::ranges::stable_sort(cameras, {}, &Camera::depth);
  return cameras;
}

Vec2 Camera::PixelSize() const {
  return targetTexture ? Vec2(targetTexture->GetSize()) : Screen::Size();
}

float Camera::Aspect() const { return PixelSize().x / PixelSize().y; }

Vec2 Camera::HalfExtents() const {
  const float aspect = Aspect();
  // Widens the view on narrow screens. With size 5 and minAspect 1.5, an aspect of 2 gives 10 by
  // 5, while an aspect of 1 gives 7.5 by 7.5, so the half width never drops below 7.5.
  return Vec2(aspect, 1) * orthographicSize * std::max(1.0f, minAspect / aspect);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return WorldToScreen() * Vec4(world, 1); }

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  return ViewportToWorldPoint(screen / Vec3(PixelSize(), 1));
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  return WorldToScreenPoint(world) / Vec3(PixelSize(), 1);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  // Viewport 0 to 1 becomes -1 to 1 across the view, so 0.75 lands halfway from the centre to the
  // edge; z is the distance ahead of the camera.
  const Vec3 local((Vec2(viewport) * 2.0f - 1.0f) * HalfExtents(), viewport.z);
  return GetTransform().Position() + GetTransform().Rotation() * local;
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  return {ScreenToWorldPoint({screen, 0}), GetTransform().Rotation() * Vec3(0, 0, 1)};
}

Mat4 Camera::WorldToScreen() const {
  const Vec2 center = PixelSize() / 2.0f;
  // With 1080 pixels of height and a half height of 5, a world unit is 540 / 5 = 108 pixels.
  const Mat4 toPixels =
      glm::scale(glm::translate(Mat4(1), Vec3(center, 0)), Vec3(center / HalfExtents(), 1));
  const Mat4 unturn = glm::mat4_cast(glm::inverse(GetTransform().Rotation()));
  return glm::translate(toPixels * unturn, -GetTransform().Position());
}

void Camera::Draw(DrawList& list) const {
  if (clearColor) list.Fill(*clearColor);

  // The UI layer is left out even when the mask includes it.
  const uint32_t layers = layerMask & ~LayerMask(kUiLayer);
  const Vec3 forward = GetTransform().Rotation() * Vec3(0, 0, 1);
  auto& queue = PerRun<std::vector<Queued>>();
  queue.clear();
  Renderer::Enabled().ForEach([&](Renderer& renderer) {
    const SceneObject& object = renderer.Object();
    if (!(layers & LayerMask(object.Layer()))) return;
    // Measured from the world's origin: the camera's own position would shift every distance alike
    // and not change the order.
    const float distance = glm::dot(object.GetTransform().Position(), forward);
    // Negated so that the farthest is drawn first: -10 sorts before -2. A NaN would break the
    // ordering that std::sort requires.
    queue.push_back(
        {renderer.sortingOrder, std::isnan(distance) ? 0 : -distance, queue.size(), &renderer});
  });
  std::sort(queue.begin(), queue.end());

  list.SetView(WorldToScreen());
  for (const Queued& queued : queue) queued.renderer->Draw(list);
  list.SetView(Mat4(1));
}

void Camera::DrawAll(DrawList& list, const RenderTexture* target) {
  for (const Camera* camera : All()) {
    // A null target picks the cameras without a texture.
    if (camera->targetTexture.get() == target) {
      Faults::Guard("a camera", [&] { camera->Draw(list); });
    }
  }
}

void Camera::OnEnable() { EnabledCameras().Add(*this, m_place); }

void Camera::OnDisable() { EnabledCameras().Remove(m_place); }

}  // namespace lumo
