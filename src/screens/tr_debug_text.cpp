#include "screens/tr_debug_text.h"

#include "engine/object/scene_object.h"

namespace lumo {

void TR_DebugText::OnEnable() { Object().SetActive(false); }

}  // namespace lumo
