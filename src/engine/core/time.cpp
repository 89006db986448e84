/*
 * Keeps every frame clock in one record that Advance moves and the getters read, so the values
 * hold still between two advances. A new scale therefore shows in the deltas from the next Advance
 * on.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <chrono>

#include "engine/core/run.h"

namespace lumo {
namespace {

struct Clocks {
  float delta = 0, unscaledDelta = 0, realDelta = 0;
  float scale = 1;
  double now = 0, real = 0;
  int64_t frames = 0, realFrames = 0;
};

Clocks clocks;
const ResetAtEndOfRun resetClocks([] { clocks = {}; });

}  // namespace

float Time::Delta() { return clocks.delta; }
float Time::UnscaledDelta() { return clocks.unscaledDelta; }
float Time::RealDelta() { return clocks.realDelta; }
double Time::Now() { return clocks.now; }
double Time::Real() { return clocks.real; }
int64_t Time::FrameCount() { return clocks.frames; }
int64_t Time::RealFrameCount() { return clocks.realFrames; }
float Time::Scale() { return clocks.scale; }
// A negative scale becomes 0, so game time can stop but not run backwards.
void Time::SetScale(float scale) { clocks.scale = std::max(0.0f, scale); }

// With 0.02 seconds at scale 0.5, delta is 0.01 and unscaledDelta 0.02. Paused, both are 0, while
// realDelta is still 0.02.
void Time::Advance(double seconds, bool paused) {
  const double gameSeconds = paused ? 0 : seconds;
  clocks.realDelta = static_cast<float>(seconds);
  clocks.unscaledDelta = static_cast<float>(gameSeconds);
  clocks.delta = static_cast<float>(gameSeconds * clocks.scale);
  clocks.real += seconds;
  clocks.now += gameSeconds * clocks.scale;
  ++clocks.realFrames;
  if (!paused) ++clocks.frames;
}

// The clock's starting point is unspecified, so just the difference between two readings means
// anything.
double MonotonicSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace lumo
