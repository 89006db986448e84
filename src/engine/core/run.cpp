#include "engine/core/run.h"

#include <vector>

namespace lumo {
namespace {

struct Hooks {
  std::vector<void (*)()> destroy, reset;
};

Hooks& TheHooks() {
  static Hooks hooks;
  return hooks;
}

}  // namespace

ResetAtEndOfRun::ResetAtEndOfRun(void (*reset)()) { TheHooks().reset.push_back(reset); }

void DestroyAtEndOfRun(void (*destroy)()) { TheHooks().destroy.push_back(destroy); }

void EndRun() {
  Hooks& hooks = TheHooks();
  // A destructor may bring another value into being, which then goes too.
  while (!hooks.destroy.empty()) {
    const auto destroy = hooks.destroy.back();
    hooks.destroy.pop_back();
    destroy();
  }
  for (const auto reset : hooks.reset) reset();
}

}  // namespace lumo
