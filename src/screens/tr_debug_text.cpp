#include "screens/tr_debug_text.h"

#include "engine/object/scene_object.h"

namespace lumo {

void TR_DebugText::OnEnable() { Object().SetActive(false); }

void TR_DebugText::OnDestroy() {
  // The start-up time log outlives the panel that shows it.
  const Ref<TR_LoadingTimeTracker> tracker = TR_LoadingTimeTracker::Instance();
  if (tracker && tracker->m_debugTextRef == this) tracker->m_debugTextRef = nullptr;
}

}  // namespace lumo
