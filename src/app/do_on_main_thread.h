// A queue of actions that any thread may fill and the main thread drains every frame.
#pragma once

#include "app/singleton_mono.h"

namespace lumo {

class DoOnMainThread : public SingletonMono<DoOnMainThread> {
 public:
  /// Static, so that a worker thread never has to touch the scene.
  static void QueueOnMainThread(Action action);
  /// Does nothing; calling it proves that the queue's object is in the scene.
  void Initial() {}

  void OnStart() override;
  /// An action that throws ends this frame's drain.
  void OnFrame() override;
};

}  // namespace lumo
