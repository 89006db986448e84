/*
 * Keeps a child camera disabled until RenderProbe turns it on for a drawing; the next OnFrame
 * turns it off again.
 */
#include "engine/render/reflection_probe.h"

#include "engine/object/scene_object.h"
#include "engine/render/camera.h"

namespace lumo {

void ReflectionProbe::OnCreate() {
  m_texture = std::make_shared<RenderTexture>(resolution, resolution);
  Camera& camera = Object().AddChild("Probe camera").Add<Camera>();
  camera.targetTexture = m_texture;
  camera.SetEnabled(false);
  m_camera = camera;
}

void ReflectionProbe::OnFrame() {
  if (m_camera) m_camera->SetEnabled(false);
}

void ReflectionProbe::RenderProbe() {
  if (!m_camera) return;
  // Copied at each request, so later changes to size and layers count, while the resolution is
  // read once, in OnCreate.
  m_camera->orthographicSize = size;
  m_camera->layerMask = layerMask;
  m_camera->SetEnabled(true);
  m_camera->RequestDraw();
}

}  // namespace lumo
