#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <random>
#include <vector>

namespace latchkey::synth {

/// One channel of sound, full scale being 1.
using Samples = std::vector<double>;

inline constexpr int kSampleRate = 44100;

inline std::size_t samples_in(double seconds) { return std::lround(seconds * kSampleRate); }
inline double seconds_in(std::size_t samples) { return static_cast<double>(samples) / kSampleRate; }
inline double radians_per_sample(double hertz) {
  return 2 * std::numbers::pi * hertz / kSampleRate;
}
inline double from_decibels(double decibels) { return std::pow(10, decibels / 20); }

/// What is left after `elapsed` seconds of something that takes `decay` seconds to fall by 60 dB.
inline double decayed(double elapsed, double decay) { return from_decibels(-60 * elapsed / decay); }

/// Rises from 0 to 1 as `x` does, without a corner at either end: a corner is heard as a click.
inline double ease(double x) { return x <= 0 ? 0 : x >= 1 ? 1 : x * x * (3 - 2 * x); }

/// Numbers from -1 to 1, the same in every build (which the standard's distributions are not).
class Chance {
 public:
  double operator()() { return 2.0 * engine_() / engine_.max() - 1; }

 private:
  std::minstd_rand engine_;
};

/// A filter that takes 6 dB an octave off what lies above its corner.
class LowPass {
 public:
  explicit LowPass(double hertz) : speed_(1 - std::exp(-radians_per_sample(hertz))) {}
  double operator()(double sample) { return level_ += speed_ * (sample - level_); }

 private:
  double speed_;
  double level_ = 0;
};

}  // namespace latchkey::synth
