/*
 * Moves the probe to the main camera's position with y negated, so the mirror plane is y = 0, and
 * only then renders it; a camera at height 3 gives -3.
 */
#include "gameplay/stage/real_time_reflect.h"

#include "engine/object/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/reflection_probe.h"

namespace lumo {

void RealTimeReflect::OnCreate() { probe = Object().Get<ReflectionProbe>(); }

void RealTimeReflect::OnFrame() {
  const Camera* camera = Camera::Main();
  if (!probe || !camera) return;
  const Vec3 at = camera->GetTransform().Position();
  probe->GetTransform().SetPosition({at.x, -at.y, at.z});
  probe->RenderProbe();
}

}  // namespace lumo
