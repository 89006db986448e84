// Keeps a child of a full-screen rectangle clear of the notch and the home bar.
#pragma once

#include "engine/core/math.h"
#include "engine/object/component.h"

namespace lumo::ui {

class SafeArea final : public Component {
 public:
  void Fit();

  void OnEnable() override { Fit(); }
  void OnLateFrame() override { Fit(); }

 private:
  Rect m_fractions;
};

}  // namespace lumo::ui
