#include "gameplay/stage/frame_emit.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/object/scene_object.h"
#include "engine/render/camera.h"
#include "gameplay/stage/pool_vfx.h"

namespace lumo {

void FrameProp::SetStarted(bool canStart, Vec3 position) {
  _canStart = canStart;
  if (canStart) pos = position;
}

void FrameProp::SetCamera(Camera& camera) { gameCamera = camera; }

void FrameProp::ResetObject() {
  _canStart = false;
  GetTransform().SetPosition(Vec3(0));
}

void FrameProp::OnFrame() {
  if (!_canStart) return;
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

void FrameEmit::OnStart() { Sway(); }

void FrameEmit::Sway() {
  Vec3 target = GetTransform().LocalEuler();
  target.z = Random::Range(-45.0f, 45.0f);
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
  const Ref<PoolVFX> pool = PoolVFX::Instance();
  const Ref<SceneObject> frame = pool ? pool->GetObject(_frameTemplate.Name()) : nullptr;
  if (!frame) return;
  const Vec3 at = GetTransform().Position();
  frame->GetTransform().SetPosition(at);
  frame->GetTransform().SetRotation(GetTransform().Rotation());
  frame->SetActive(true);
  if (FrameProp* prop = frame->Get<FrameProp>()) {
    if (gameCam) prop->SetCamera(*gameCam);
    prop->SetStarted(true, at);
  }
}

}  // namespace lumo
