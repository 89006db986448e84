// Tags for stage objects that the stage's own scripts look up; they carry no behaviour.
#pragma once

#include "engine/object/component.h"

namespace lumo {

class Theme_Color_Unit_1 final : public Component {};
class Theme_Color_Unit_2 final : public Component {};
class RoadLightControl final : public Component {};

}  // namespace lumo
