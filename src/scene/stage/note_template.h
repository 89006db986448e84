// The look of a pooled note object.
#pragma once

#include "engine/object/template.h"

namespace lumo {

struct SkinArrowConfig;

namespace stage {

/// `skin` is what a note wears when the saved skin has no record.
Template NoteTemplate(const SkinArrowConfig& skin);

}  // namespace stage
}  // namespace lumo
