#pragma once

#include "tools/synth/samples.h"
#include "tools/synth/score.h"

namespace latchkey::synth {

/// The finished sound, brought to the loudness of its kind. An effect starts and ends in silence;
/// a loop is exactly as long as its bars, and what rings on past its end is heard at its start.
Samples render(const Score& score);

/// The level of the loudest twentieth of a second, in decibels from full scale.
double loudness(const Samples& sound);

}  // namespace latchkey::synth
