#pragma once

#include "tools/synth/samples.h"

namespace latchkey::synth {

/// Puts the sound in a room that takes `seconds` to fall silent, and lengthens it by that much.
void add_reverb(Samples& sound, double seconds, double wet);

}  // namespace latchkey::synth
