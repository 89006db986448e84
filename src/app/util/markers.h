// Marker types and components with no behaviour of their own.
#pragma once

#include "app/singleton_mono.h"

namespace lumo {

struct HideInConfig {};
struct ReadOnlyAttribute {};
struct ConstantHelper {};
class EventControl : public Component {};
class CodeHelper : public SingletonMono<CodeHelper> {};

}  // namespace lumo
