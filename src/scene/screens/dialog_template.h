// The look of the message box and of the age confirmation.
#pragma once

#include "engine/object/template.h"

namespace lumo {

Template DialogTemplate();

}  // namespace lumo
