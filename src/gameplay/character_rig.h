// Characters kept as data: a tree of cut-out parts, and a motion that poses them.
//
// A rig is drawn facing right and measured in design pixels. Its parts are listed from back to
// front, each after its parent; one that a pose switches on is drawn over the rest. A motion holds
// the looping "CharIdle" and the four lane poses, at 120 beats a minute, and is shared by every rig
// that has the parts it moves.
#pragma once

#include <string_view>

#include "engine/object/template.h"

namespace lumo {

class ZipArchive;

/// Each gives an empty template if there is no such character, and logs why if it is damaged.
namespace character_rig {

/// From assets/characters/NAME.json, with the art under assets/art/characters.
Template LoadBuiltIn(std::string_view name);
/// From a bundle of "rig.json" and a PNG at twice the design size for each image it names.
Template LoadBundle(std::string_view name, const ZipArchive& bundle);

}  // namespace character_rig
}  // namespace lumo
