// Draws into memory with smooth filtering, for screenshots where there is no window.
#pragma once

#include "engine/render/backend.h"

namespace lumo {

class SoftwareBackend final : public Backend {
 public:
  explicit SoftwareBackend(Size displaySize) : m_display(displaySize) {}

  void Begin(RenderTexture* target, Color background) override;
  void Submit(const DrawList& list) override;

  const Bitmap& Display() const { return m_display; }

 private:
  Bitmap m_display;
  Bitmap* m_picture = &m_display;
};

}  // namespace lumo
