/*
 * Casts at the pointer's position and counts any hit as over.
 */
#include "screens/layout/ui_helper.h"

#include "engine/host/input.h"
#include "engine/ui/ui_frame.h"

namespace lumo {

bool UIHelper::IsPointerOverUIObject() { return ui::Raycast(Input::PointerPosition()) != nullptr; }

}  // namespace lumo
