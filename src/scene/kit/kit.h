// The whole kit, for templates. Each function adds a child to `parent`, in its middle, and returns
// it to be placed. Lengths are in the units of a 540 x 960 screen.
#pragma once

#include "scene/kit/backdrops.h"
#include "scene/kit/buttons.h"
#include "scene/kit/controls.h"
#include "scene/kit/elements.h"
#include "scene/kit/motion.h"
#include "scene/kit/panels.h"
#include "scene/kit/theme.h"
