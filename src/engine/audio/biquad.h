// A second-order section, for the low- and high-pass filters.
#pragma once

#include <cmath>

namespace lumo {

struct Biquad {
  enum class Kind { LowPass, HighPass };

  /// Coefficients for a cutoff and resonance at a sample rate. The cutoff is held below Nyquist.
  void Design(Kind kind, float cutoff, float q, float sampleRate) {
    const double f = std::fmin(cutoff, 0.49 * sampleRate);
    const double w = 2 * M_PI * f / sampleRate;
    const double alpha = std::sin(w) / (2 * std::fmax(q, 0.1));
    const double c = std::cos(w);
    const double a0 = 1 + alpha;
    const double edge = kind == Kind::LowPass ? (1 - c) / 2 : (1 + c) / 2;
    b0 = static_cast<float>(edge / a0);
    b1 = static_cast<float>((kind == Kind::LowPass ? 2 * edge : -2 * edge) / a0);
    b2 = b0;
    a1 = static_cast<float>(-2 * c / a0);
    a2 = static_cast<float>((1 - alpha) / a0);
  }

  float Run(float x, int channel) {
    State& s = state[channel];
    const float y = b0 * x + b1 * s.x1 + b2 * s.x2 - a1 * s.y1 - a2 * s.y2;
    s.x2 = s.x1;
    s.x1 = x;
    s.y2 = s.y1;
    // Flushes what would otherwise decay into denormals.
    s.y1 = std::fabs(y) < 1e-20f ? 0 : y;
    return y;
  }

  struct State {
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  };
  float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  State state[2];
};

}  // namespace lumo
