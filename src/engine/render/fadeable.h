// A component with an opacity that clips and tweens can drive.
#pragma once

#include "engine/object/component.h"

namespace lumo {

class Fadeable : public Component {
 public:
  virtual float Alpha() const = 0;
  virtual void SetAlpha(float alpha) = 0;
};

}  // namespace lumo
