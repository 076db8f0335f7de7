/*
 * Builds the whole file in memory before opening it, so a sound that would clip throws without
 * touching an existing file.
 */
#include "tools/synth/wave.h"

#include <cstdint>
#include <fstream>
#include <string>

namespace latchkey::synth {
namespace {

constexpr int kBytesPerSample = 2;

// Keeps the low bytes, which suits negative samples: -0.5 rounds to -16384, stored as 00 C0.
std::string little_endian(std::uint32_t value, int size) {
  std::string bytes;
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
  return bytes;
}

std::string chunk(const std::string& name, const std::string& content) {
  return name + little_endian(content.size(), 4) + content;
}

std::string format() {
  constexpr int kPcm = 1, kChannels = 1;
  return little_endian(kPcm, 2) + little_endian(kChannels, 2) + little_endian(kSampleRate, 4) +
         little_endian(kSampleRate * kBytesPerSample, 4) + little_endian(kBytesPerSample, 2) +
         little_endian(8 * kBytesPerSample, 2);
}

}  // namespace

void write_wave(const std::filesystem::path& path, const Samples& sound) {
  std::string data;
  for (const double sample : sound) {
    // The negated test also catches NaN.
    if (!(std::abs(sample) <= 1))
      throw std::runtime_error(path.string() + ": the sound would clip");
    data += little_endian(std::lround(sample * INT16_MAX), kBytesPerSample);
  }
  std::ofstream file(path, std::ios::binary);
  // Flushed so that a failed write shows in the check below, not unseen in the destructor.
  file << chunk("RIFF", "WAVE" + chunk("fmt ", format()) + chunk("data", data)) << std::flush;
  if (!file) throw std::runtime_error(path.string() + ": cannot be written");
}

}  // namespace latchkey::synth
