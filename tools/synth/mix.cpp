#include "tools/synth/mix.h"

#include <algorithm>

#include "tools/synth/reverb.h"
#include "tools/synth/voice.h"

namespace latchkey::synth {
namespace {

// Music sits under the effects, and both leave room for a few to sound at once.
constexpr double kEffectLoudness = -16;
constexpr double kMusicLoudness = -22;

// Music is played as by hand: off-beats are lighter, and no two notes have quite the same weight
// (in decibels) or come quite on time (in seconds).
constexpr double kOffBeat = -1.5;
constexpr double kUnevenness = 1;
constexpr double kLateness = 0.012;

/// Silence before an effect, so that playing it from a millisecond in does not cut its attack.
constexpr double kLeadIn = 0.002;

void add(Samples& mix, const Samples& sound, double seconds, double gain) {
  const std::size_t start = samples_in(seconds);
  mix.resize(std::max(mix.size(), start + sound.size()));
  for (std::size_t i = 0; i < sound.size(); ++i) mix[start + i] += gain * sound[i];
}

void add_chord(Samples& mix, const Score& score, const Part& part, const Chord& chord,
               int first_bar, Chance& chance) {
  const int steps = part.staff.steps_per_bar();
  const int step_in_bar = chord.start % steps;
  const int length = std::max(chord.length, part.pedal ? steps - step_in_bar : 0);
  const double step_seconds = score.bar_seconds / steps;
  double start = (first_bar * steps + chord.start) * step_seconds;
  double level = part.level;
  if (score.loop) {
    start += kLateness * std::abs(chance());
    level += kUnevenness * chance() + (step_in_bar == 0 ? 0 : kOffBeat);
  } else {
    start += kLeadIn;
  }
  for (const Pitch pitch : chord.pitches) {
    add(mix, play(*part.instrument, pitch, length * step_seconds, chance), start,
        from_decibels(level));
    start += part.strum;
  }
}

Samples perform(const Score& score) {
  Samples mix;
  Chance chance;
  for (const Part& part : score.parts) {
    for (int bar = 0; bar < score.bars(); bar += part.staff.bars()) {
      for (const Chord& chord : part.staff.chords())
        add_chord(mix, score, part, chord, bar, chance);
    }
  }
  return mix;
}

void wrap_round(Samples& sound, std::size_t length) {
  for (std::size_t i = length; i < sound.size(); ++i) sound[i % length] += sound[i];
  sound.resize(length);
}

/// Drops the part of an effect's tail that is too faint to hear, and fades what is left.
void trim(Samples& sound) {
  const double faint = from_decibels(loudness(sound) - 45);
  while (std::abs(sound.back()) < faint) sound.pop_back();
  const std::size_t fade = sound.size() / 5;
  for (std::size_t i = 0; i < fade; ++i) sound.rbegin()[i] *= ease(1.0 * i / fade);
}

}  // namespace

double loudness(const Samples& sound) {
  const std::size_t window = samples_in(0.05);
  double energy = 0, most = 0;
  for (std::size_t i = 0; i < sound.size(); ++i) {
    energy += sound[i] * sound[i];
    if (i >= window) energy -= sound[i - window] * sound[i - window];
    most = std::max(most, energy);
  }
  return 10 * std::log10(most / window);
}

Samples render(const Score& score) {
  Samples sound = perform(score);
  add_reverb(sound, score.reverb, score.wet);
  if (score.loop) {
    wrap_round(sound, samples_in(score.bars() * score.bar_seconds));
  } else {
    trim(sound);
  }
  const double wanted = (score.loop ? kMusicLoudness : kEffectLoudness) + score.level;
  const double gain = from_decibels(wanted - loudness(sound));
  for (double& sample : sound) sample *= gain;
  return sound;
}

}  // namespace latchkey::synth
