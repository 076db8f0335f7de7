#pragma once

#include <stdexcept>
#include <string_view>
#include <vector>

namespace latchkey::synth {

/// A note's key, in semitones with middle C at 60. It slides if the two differ.
struct Pitch {
  double from, to;
};

/// Notes that are struck together. Times are in steps.
struct Chord {
  int start, length;
  std::vector<Pitch> pitches;
};

struct NotationError : std::runtime_error {
  using runtime_error::runtime_error;
};

/// What one part plays, read from bars like `A4 - C5+E5 . | G4>A4 - - -`: a word for each step.
class Staff {
 public:
  explicit Staff(int steps_per_bar) : steps_per_bar_(steps_per_bar) {}

  /// Adds one or more whole bars, or throws a NotationError.
  void append(std::string_view bars);

  const std::vector<Chord>& chords() const { return chords_; }
  int steps_per_bar() const { return steps_per_bar_; }
  int bars() const { return steps_ / steps_per_bar_; }

 private:
  void append_step(std::string_view word);

  int steps_per_bar_;
  int steps_ = 0;
  std::vector<Chord> chords_;
};

}  // namespace latchkey::synth
