#include "tools/synth/mix.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace latchkey::synth {
namespace {

Samples solo(std::string_view settings, std::string_view instrument, std::string_view bars) {
  return render(parse_score(
      fmt::format("bar_seconds = 2\n{}\n[[part]]\ninstrument = '{}'\nsteps = 4\nbars = ['{}']",
                  settings, instrument, bars),
      "solo.toml"));
}

Samples excerpt(const Samples& sound, double from, double to) {
  return {sound.begin() + samples_in(from), sound.begin() + samples_in(to)};
}

/// From the rising zero crossings, which is good for a tone with weak overtones.
double frequency(const Samples& tone) {
  std::vector<std::size_t> rises;
  for (std::size_t i = 1; i < tone.size(); ++i) {
    if (tone[i - 1] < 0 && tone[i] >= 0) rises.push_back(i);
  }
  return rises.empty() ? 0 : (rises.size() - 1) / seconds_in(rises.back() - rises.front());
}

TEST(Mix, NotesSoundAtTheirPitchAndTime) {
  const Samples sound = solo("", "recorder", "A4 C4 F#5 Bb2 | A3>A4 - - -");
  for (double start = 0; const double hertz : {440.0, 261.63, 739.99, 116.54}) {
    EXPECT_NEAR(frequency(excerpt(sound, start + 0.1, start + 0.5)), hertz, hertz * 0.002);
    start += 0.5;
  }
  EXPECT_NEAR(frequency(excerpt(sound, 2.95, 3.05)), 311.13, 2) << "halfway through the slide";
}

TEST(Mix, WhatRingsPastTheEndOfALoopIsHeardAtItsStart) {
  // The recorder is silent a tenth of a second after its note: the rest is the room.
  const Samples sound = solo("loop = true\nreverb = 2\nwet = 0.5", "recorder", ". . . A4");
  ASSERT_EQ(sound.size(), samples_in(2));
  const double early = loudness(excerpt(sound, 0.2, 0.4));
  EXPECT_GT(early, loudness(sound) - 25);
  EXPECT_NEAR(loudness(excerpt(sound, 1.2, 1.4)), early - 30, 8);
}

}  // namespace
}  // namespace latchkey::synth
