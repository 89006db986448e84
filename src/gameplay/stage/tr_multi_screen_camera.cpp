/*
 * Blends the camera's size and position once between two presets by the screen's height over
 * width; shapes beyond either preset take that preset's values.
 */
#include "gameplay/stage/tr_multi_screen_camera.h"

#include <algorithm>

#include "engine/host/screen.h"
#include "engine/object/scene_object.h"
#include "engine/render/camera.h"

namespace lumo {

void TR_MultiScreenCamera::OnStart() {
  const float rmin = m_minRatio.GetRatio(), rmax = m_maxRatio.GetRatio();
  // std::clamp requires rmin <= rmax, so the presets must be given in that order. Presets of 9 x
  // 16 and 9 x 20 with a 1080 x 2160 screen give r = 2 and t = 0.5.
  const float r = std::clamp(
      static_cast<float>(Screen::Height()) / static_cast<float>(Screen::Width()), rmin, rmax);
  // Presets of one shape leave nothing to interpolate: the first one holds.
  const float t = rmax > rmin ? (r - rmin) / (rmax - rmin) : 0;
  if (m_camera) {
    m_camera->orthographicSize =
        m_minRatio.cameraSize + t * (m_maxRatio.cameraSize - m_minRatio.cameraSize);
  }
  if (m_cameraTrsf) {
    m_cameraTrsf->GetTransform().SetPosition(
        m_minRatio.cameraPosition + t * (m_maxRatio.cameraPosition - m_minRatio.cameraPosition));
  }
}

}  // namespace lumo
