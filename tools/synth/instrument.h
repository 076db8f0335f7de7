#pragma once

#include <limits>
#include <string_view>
#include <vector>

namespace latchkey::synth {

inline constexpr double kForever = std::numeric_limits<double>::infinity();

/// One sine wave of a tone.
struct Partial {
  double ratio;  ///< Its frequency over the note's.
  double level;
  double decay = kForever;  ///< Seconds to fall by 60 dB.
};

/// A band of noise around a multiple of the note's frequency: breath, a knock, surf.
struct Noise {
  double ratio = 1;
  double level = 0;
  double decay = kForever;
  double width = 1;  ///< Its bandwidth over its frequency.
};

/// The recipe for a timbre: partials and noise under one envelope. Decays are those of middle C;
/// higher notes die sooner, as on real strings and bars.
struct Instrument {
  std::string_view name;
  double attack;   ///< Seconds to swell.
  double release;  ///< Seconds to fade once the note has ended.
  std::vector<Partial> partials;
  Noise noise;
  double vibrato = 0;  ///< In semitones.
};

/// The instrument of that name, or null.
const Instrument* find_instrument(std::string_view name);

}  // namespace latchkey::synth
