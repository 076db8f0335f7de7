#pragma once

#include <filesystem>

#include "tools/synth/samples.h"

namespace latchkey::synth {

/// Writes a WAV file of 16-bit PCM. Throws if the sound would clip or cannot be written.
void write_wave(const std::filesystem::path& path, const Samples& sound);

}  // namespace latchkey::synth
