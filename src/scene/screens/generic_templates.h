// The templates of the popup host and of the empty overlay.
#pragma once

#include "engine/object/template.h"

namespace lumo {

Template GenericPopupTemplate();
Template GenericOverlayTemplate();

}  // namespace lumo
