#include "tools/synth/voice.h"

#include <algorithm>
#include <complex>

namespace latchkey::synth {
namespace {

constexpr double kMiddleC = 60;
constexpr double kHighestHertz = 12000;
constexpr double kInaudible = 1e-4;
constexpr double kVibratoHertz = 5;
constexpr double kVibratoOnset = 0.7;

/// Oscillators are retuned only once in this many samples, which saves nearly all the sines.
constexpr std::size_t kBlock = 64;

double hertz_of(double key) { return 440 * std::exp2((key - 69) / 12); }

/// The note's frequency in each block, with its slide and its vibrato.
std::vector<double> tuning(const Instrument& instrument, Pitch pitch, double seconds,
                           std::size_t size) {
  std::vector<double> hertz;
  for (std::size_t i = 0; i < size; i += kBlock) {
    const double waver = instrument.vibrato * ease(seconds_in(i) / kVibratoOnset) *
                         std::sin(radians_per_sample(kVibratoHertz) * i);
    hertz.push_back(
        hertz_of(std::lerp(pitch.from, pitch.to, ease(seconds_in(i) / seconds)) + waver));
  }
  return hertz;
}

/// The sine is the height of a point that spirals in towards the origin.
void add_partial(Samples& sound, const Partial& partial, const std::vector<double>& hertz,
                 double haste) {
  if (std::ranges::max(hertz) * partial.ratio > kHighestHertz) return;
  const double shrink = decayed(seconds_in(1) * haste, partial.decay);
  std::complex<double> point = partial.level;
  for (std::size_t i = 0; i < sound.size() && std::norm(point) > kInaudible * kInaudible;) {
    const auto turn = std::polar(shrink, radians_per_sample(hertz[i / kBlock] * partial.ratio));
    for (const auto end = std::min(i + kBlock, sound.size()); i < end; ++i) {
      sound[i] += point.imag();
      point *= turn;
    }
  }
}

/// White noise through a state-variable band-pass filter, with its hiss rounded off.
void add_noise(Samples& sound, const Noise& noise, const std::vector<double>& hertz, double haste,
               Chance& chance) {
  constexpr double kHighestStableStep = 0.7;
  const double shrink = decayed(seconds_in(1) * haste, noise.decay);
  LowPass soften(2 * hertz.front() * noise.ratio);
  double level = noise.level, low = 0, band = 0;
  for (std::size_t i = 0; i < sound.size() && level > kInaudible; ++i, level *= shrink) {
    const double step =
        std::min(radians_per_sample(hertz[i / kBlock] * noise.ratio), kHighestStableStep);
    low += step * band;
    band += step * (chance() - low - noise.width * band);
    // A band's power grows with its width in hertz; the root makes all bands equally strong.
    sound[i] += level * soften(band) * std::sqrt(3 * noise.width / step);
  }
}

}  // namespace

Samples play(const Instrument& instrument, Pitch pitch, double seconds, Chance& chance) {
  Samples sound(samples_in(seconds + instrument.release));
  const auto hertz = tuning(instrument, pitch, seconds, sound.size());
  const double haste = std::exp2((pitch.from - kMiddleC) / 30);
  for (const Partial& partial : instrument.partials) add_partial(sound, partial, hertz, haste);
  add_noise(sound, instrument.noise, hertz, haste, chance);
  for (std::size_t i = 0; i < sound.size(); ++i) {
    sound[i] *= ease(seconds_in(i) / instrument.attack) *
                ease(seconds_in(sound.size() - 1 - i) / instrument.release);
  }
  return sound;
}

}  // namespace latchkey::synth
