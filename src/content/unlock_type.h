// How a level or a skin is unlocked, spelled as in the tables.
#pragma once

#include "app/util/named_enum.h"

namespace lumo {

LUMO_NAMED_ENUM(UnlockType, NONE, FREE, UNLOCK_BY_COIN, UNLOCK_BY_ADS, UNLOCK_BY_COIN_AND_ADS,
                UNLOCK_BY_SUBSCRIPTION)

}  // namespace lumo
