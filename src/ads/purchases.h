// The game sells nothing: the purchase service and its store bridge are empty, and the start-up
// step that would start them does nothing.
#pragma once

#include "app/singleton_mono.h"
#include "engine/object/component.h"

namespace lumo {

class IAPService : public SingletonMono<IAPService> {};

/// The store bridge of the purchasing package.
class IAPKiln : public Component {};

}  // namespace lumo
