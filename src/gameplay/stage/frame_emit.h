// Frames that fly at the camera: an emitter that sways and sends a pooled frame every 41 frames,
// and the frame that travels until it passes the camera.
#pragma once

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/template.h"

namespace lumo {

class Camera;
class ObjectPool;

class FrameProp final : public Component {
 public:
  /// World units a frame, toward the camera.
  static constexpr float kStep = 0.3f;

  Ref<Camera> gameCamera;
  Vec3 pos{0};
  bool _canStart = false;

  void SetStarted(bool canStart, Vec3 position);
  void SetCamera(Camera& camera);
  void OnFrame() override;

 private:
  void ResetObject();
};

class FrameEmit final : public Component {
 public:
  static constexpr float kSway = 3;

  int _count = 0;
  int _maxCount = 40;
  /// Its name finds the pool to take frames from. A frame goes back to it when it has passed the
  /// camera, and the pool grows while every frame is still on its way.
  Template _frameTemplate;
  Ref<Camera> gameCam;

  void OnStart() override;
  void OnFrame() override;

 private:
  void Sway();
  void Spawn();

  Ref<ObjectPool> _framePool;
};

}  // namespace lumo
