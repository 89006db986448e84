// Process-wide values that last for one run of the game, so that a test can launch it twice.
#pragma once

namespace lumo {

/// Destroys every PerRun value, newest first, then runs every ResetAtEndOfRun. The host calls it.
void EndRun();

/// Puts static fields back when a run ends. Declare one, as a static, beside them.
struct ResetAtEndOfRun {
  explicit ResetAtEndOfRun(void (*reset)());
};

void DestroyAtEndOfRun(void (*destroy)());

/// This run's one T, made on first use. The first use must be on the main thread.
template <class T>
T& PerRun() {
  static T* instance = nullptr;
  if (!instance) {
    instance = new T();
    DestroyAtEndOfRun([] {
      delete instance;
      instance = nullptr;
    });
  }
  return *instance;
}

}  // namespace lumo
