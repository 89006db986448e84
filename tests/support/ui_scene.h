// An empty canvas on the headless host, worked with real touches.
#pragma once

#include "engine/host/headless_host.h"
#include "engine/ui/node.h"
#include "support/temp_dir.h"

namespace lumo {

/// Fails the test on any fault.
class UiScene {
 public:
  explicit UiScene(glm::ivec2 size = HostOptions::kDesignSize);
  ~UiScene();

  /// A new canvas, as a root of the scene.
  static ui::Node AddCanvas(int sortingOrder = 0);

  void Frame() { host.Frame(1.0 / 60); }
  void Step(double seconds);

  // Each runs the frames it takes. Points are screen pixels from the bottom left.
  void Press(Vec2 point, int finger = 0);
  void Move(Vec2 point, int finger = 0);
  void Release(int finger = 0);
  /// Down and up within one frame.
  void Tap(Vec2 point);
  void Tap(SceneObject& object);
  /// Over ten frames, and leaves the finger down.
  void Drag(Vec2 from, Vec2 to);

  TempDir data;
  HeadlessHost host;
  ui::Node root = AddCanvas();
};

}  // namespace lumo
