// Sets how fast a material's two texture layers scroll sideways, scaled by one multiplier.
#pragma once

#include "engine/object/component.h"
#include "engine/render/material.h"

namespace lumo {

class ScrollingMaterial final : public Component {
 public:
  static constexpr std::string_view kScrollX = "_ScrollXSpeed";
  static constexpr std::string_view kSecondaryScrollX = "_SecondaryScrollXSpeed";

  MaterialPtr material;
  float scrollSpeedX = 0, secondaryScrollSpeedX = 0;

  void SetSpeed(float multiplier) {
    if (!material) return;
    material->SetFloat(kScrollX, scrollSpeedX * multiplier);
    material->SetFloat(kSecondaryScrollX, secondaryScrollSpeedX * multiplier);
  }
};

/// One tile of a scrolling environment, told its place in the row.
class EnviromentTile final : public Component {
 public:
  int tileIndex = 0;
  Ref<class MeshRenderer> mainMeshRenderer;

  void InitData(int index) { tileIndex = index; }
};

}  // namespace lumo
