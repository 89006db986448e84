// Cuts what is drawn and touched on and under its object to the object's rectangle.
#pragma once

#include "engine/object/component.h"

namespace lumo::ui {

class RectMask final : public Component {};

}  // namespace lumo::ui
