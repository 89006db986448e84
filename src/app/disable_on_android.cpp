#include "app/disable_on_android.h"

#include "engine/host/application.h"
#include "engine/object/scene_object.h"

namespace lumo {

void DisableOnAndroid::OnStart() {
  if (Application::GetPlatform() == Platform::Android) Object().SetActive(false);
}

}  // namespace lumo
