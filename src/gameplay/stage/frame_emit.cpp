/*
 * The emitter counts frames, takes a frame from the pool at its own position and rotation, and
 * hands it the camera and a starting point. The prop then moves itself until its z falls below the
 * camera's, where it stops and deactivates.
 */
#include "gameplay/stage/frame_emit.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/object/object_pool.h"
#include "engine/object/scene_object.h"
#include "engine/render/camera.h"

namespace lumo {

void FrameProp::SetStarted(bool canStart, Vec3 position) {
  _canStart = canStart;
  if (canStart) pos = position;
}

void FrameProp::SetCamera(Camera& camera) { gameCamera = camera; }

// Clearing the flag keeps a reused frame still until SetStarted gives it a new position.
void FrameProp::ResetObject() {
  _canStart = false;
  GetTransform().SetPosition(Vec3(0));
}

void FrameProp::OnFrame() {
  if (!_canStart) return;
  // Without a camera the frame neither moves nor ends; it is held at its starting point.
  if (gameCamera) {
    if (GetTransform().Position().z < gameCamera->GetTransform().Position().z) {
      ResetObject();
      Object().SetActive(false);
      return;
    }
    pos.z -= kStep;
  }
  GetTransform().SetPosition(pos);
}

void FrameEmit::OnStart() {
  _framePool = ObjectPool::Find(_frameTemplate.Name());
  Sway();
}

void FrameEmit::Sway() {
  Vec3 target = GetTransform().LocalEuler();
  target.z = Random::Range(-45.0f, 45.0f);
  // Each turn starts the next when it completes, so the sway goes on with a new random angle every
  // 3 s.
  tween::LocalRotate(Object(), target, kSway).SetEase(Ease::Linear).OnComplete([this] { Sway(); });
}

void FrameEmit::OnFrame() {
  if (_count >= _maxCount) {
    _count = 0;
    Spawn();
  } else {
    ++_count;
  }
}

void FrameEmit::Spawn() {
  if (!_framePool) return;
  const Vec3 at = GetTransform().Position();
  SceneObject& frame = _framePool->Take(at);
  frame.GetTransform().SetRotation(GetTransform().Rotation());
  if (FrameProp* prop = frame.Get<FrameProp>()) {
    if (gameCam) prop->SetCamera(*gameCam);
    prop->SetStarted(true, at);
  }
}

}  // namespace lumo
