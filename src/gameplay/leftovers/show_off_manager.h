// Shows one tagged group of objects at a time, switching to another group at random intervals.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/object/component.h"

namespace lumo {

class SceneObject;

class ShowOffManager : public Component {
 public:
  /// One tag for each group; four are expected.
  std::vector<std::string> OnScreenObjects;
  int rd = 0;
  float WaitTime = 0;
  bool onShow = true;
  std::vector<Ref<SceneObject>> co;
  Color tempColor;
  int wait = 0;
  int endWait = 20;

  void OnStart() override;
  /// Switches after a random wait under 2 s, and then again, for ever.
  void randomShow();
  /// Switches now, once.
  void show();

 private:
  Routine Reset(float Count);
  /// Hides the group shown, and shows another. With fewer than two groups there is none to
  /// switch to, and the one shown stays.
  void Switch();
  std::vector<Ref<SceneObject>> Group(int index) const;
};

}  // namespace lumo
