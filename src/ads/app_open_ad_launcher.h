// A place for an app-open launcher of the global singleton family; the app-open ads need none,
// since AppOpenAdManager starts them itself.
#pragma once

#include "app/singleton.h"

namespace lumo {

class AppOpenAdLauncher : public Singleton<AppOpenAdLauncher> {};

}  // namespace lumo
