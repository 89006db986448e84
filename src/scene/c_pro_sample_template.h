// The look of the cross-promotion sample screen.
#pragma once

#include "engine/object/template.h"

namespace lumo {

Template CProSampleTemplate();

}  // namespace lumo
