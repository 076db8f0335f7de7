// Checks the files that the build has made from the real scores.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>

#include "tools/synth/mix.h"

namespace latchkey::synth {
namespace {

constexpr double kOneBit = 1.0 / INT16_MAX;

// Skips the header and scales each 16-bit sample, so that 32767 becomes 1. Reading stops at the
// first incomplete sample, and a file that can't be opened gives an empty sound.
Samples read_wave(const std::filesystem::path& path) {
  constexpr int kHeaderSize = 44;
  std::ifstream file(path, std::ios::binary);
  file.ignore(kHeaderSize);
  Samples sound;
  for (std::int16_t value; file.read(reinterpret_cast<char*>(&value), sizeof value);) {
    sound.push_back(value * kOneBit);
  }
  return sound;
}

enum class Kind { effect, music };

std::map<std::string, Samples> all_of(Kind kind) {
  std::map<std::string, Samples> sounds;
  for (const auto& file : std::filesystem::directory_iterator(LATCHKEY_SOUNDS)) {
    const std::string name = file.path().stem();
    // Both sides are true for music and both false for an effect, so one comparison serves either
    // kind.
    if (name.starts_with("music-") == (kind == Kind::music)) sounds[name] = read_wave(file);
  }
  // Without this, an empty folder would let the tests pass, as their loops would have nothing to
  // check.
  EXPECT_GE(sounds.size(), 8);
  return sounds;
}

// The sound must not be empty, as minmax needs at least one sample.
double peak(const Samples& sound) {
  const auto [least, most] = std::ranges::minmax(sound);
  return std::max(-least, most);
}

/// The greatest third difference, which is small in a tone and large at a click.
double roughness(Samples sound) {
  for (int order = 0; order < 3; ++order) {
    // Each pass puts differences in place of the samples and drops the last, which has no
    // successor. A steady ramp 0, 1, 2, 3 becomes -1, -1, -1, then 0, 0, then 0; six samples leave
    // three.
    for (std::size_t i = 0; i + 1 < sound.size(); ++i) sound[i] -= sound[i + 1];
    sound.pop_back();
  }
  return peak(sound);
}

TEST(Sounds, EffectsAreShortAndStartAndEndInSilence) {
  for (const auto& [name, sound] : all_of(Kind::effect)) {
    SCOPED_TRACE(name);
    EXPECT_LT(seconds_in(sound.size()), 1.5);
    EXPECT_LE(peak({sound.begin(), sound.begin() + samples_in(0.001)}), kOneBit);
    EXPECT_LE(peak({sound.end() - 10, sound.end()}), kOneBit);
  }
}

TEST(Sounds, MusicIsLongAndLoopsWithoutASeam) {
  for (const auto& [name, sound] : all_of(Kind::music)) {
    SCOPED_TRACE(name);
    EXPECT_GE(seconds_in(sound.size()), 40);
    EXPECT_LE(seconds_in(sound.size()), 56);
    const Samples ending(sound.end() - samples_in(0.01), sound.end());
    // The last three samples and the first three, in the order in which they are heard when the
    // loop starts again.
    const Samples seam{sound.end()[-3], sound.end()[-2], sound.end()[-1],
                       sound[0],        sound[1],        sound[2]};
    // The music's own last hundredth of a second sets the scale, so a bright ending may have a
    // rougher seam than a soft one.
    EXPECT_LE(roughness(seam), 2 * roughness(ending));
    EXPECT_GT(peak(ending), 30 * kOneBit) << "the music falls silent before it starts again";
  }
}

TEST(Sounds, NothingClipsAndMusicSitsUnderEveryEffect) {
  const auto effects = all_of(Kind::effect);
  for (const auto& [music_name, music] : all_of(Kind::music)) {
    const double music_peak = peak(music), music_loudness = loudness(music);
    for (const auto& [effect_name, effect] : effects) {
      SCOPED_TRACE(effect_name + " over " + music_name);
      // Adding the peaks takes the worst case, in which both fall on the same instant.
      EXPECT_LT(music_peak + peak(effect), 0.9);
      EXPECT_GT(loudness(effect), music_loudness + 2);
    }
  }
}

}  // namespace
}  // namespace latchkey::synth
