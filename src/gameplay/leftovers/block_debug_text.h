// A three-digit counter drawn with digit sprites, shown only while the content tool is on.
#pragma once

#include <array>
#include <string>

#include "engine/object/component.h"

namespace lumo {

class SpriteRenderer;

class BlockDebugText : public Component {
 public:
  /// The first, second and third places, left to right.
  std::array<Ref<SpriteRenderer>, 3> digits;
  /// The art folder that holds the sprites "0" to "9".
  std::string spriteAtlas = "digits";

  void OnEnable() override;
  /// The last three digits of `number`, without leading zeros.
  void SetNumber(int number);
};

}  // namespace lumo
