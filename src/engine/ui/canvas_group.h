// Fades a tree of interface objects as one, and switches its controls and its touches off.
#pragma once

#include "engine/render/fadeable.h"

namespace lumo::ui {

class CanvasGroup final : public Fadeable {
 public:
  float alpha = 1;
  bool interactable = true;
  /// When false, touches pass through the tree.
  bool blocksRaycasts = true;

  float Alpha() const override { return alpha; }
  void SetAlpha(float value) override { alpha = value; }
};

}  // namespace lumo::ui
