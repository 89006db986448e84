/*
 * Turns by a fixed step per frame, so the speed follows the frame rate.
 */
#include "gameplay/stage/rotate_object.h"

#include "engine/object/transform.h"

namespace lumo {

void RotateObject::OnFrame() { GetTransform().Rotate(rot); }

void SecondTrailBehavior::OnFrame() { GetTransform().Rotate(rotvalue); }

}  // namespace lumo
