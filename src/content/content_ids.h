// The content that the game ships. The member names are written in tables and in the player record.
#pragma once

#include "app/util/named_enum.h"

namespace lumo {

// A skin's kind is read from its name: the player's contain "bf", the middle character's "gf".
LUMO_NAMED_ENUM(Characters, BF, GF, BFEmber, BFFrost, GFMoon, Owl, Frog, Bat, Moth, Catfish, Spider)
LUMO_NAMED_ENUM(Backgrounds, Pier, Marsh, Rooftops, Grotto)
LUMO_NAMED_ENUM(Tabs, ALL, HOT, CHILL, MASHUP, newSTORY)
LUMO_NAMED_ENUM(Arrows, Arrow, Arrow01, Arrow02)

enum class TypeOfSkin { NONE, BF, GF, Arrow };

}  // namespace lumo
