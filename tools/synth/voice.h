#pragma once

#include "tools/synth/instrument.h"
#include "tools/synth/notation.h"
#include "tools/synth/samples.h"

namespace latchkey::synth {

/// One note, held for `seconds` and then released. It starts and ends in silence.
Samples play(const Instrument& instrument, Pitch pitch, double seconds, Chance& chance);

}  // namespace latchkey::synth
