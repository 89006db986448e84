// Twinkling stars, as thick on a large rectangle as on a small one.
#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace lumo::kit {

class Starfield final : public ui::Graphic {
 protected:
  void Paint(DrawList& list, const Rect& rect, Color tint) override;

 private:
  SpritePtr m_dot = Sprites::Get("ui/dot");
};

}  // namespace lumo::kit
