#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/synth/instrument.h"
#include "tools/synth/notation.h"

namespace latchkey::synth {

/// One player of a score.
struct Part {
  const Instrument* instrument;
  Staff staff;
  double level;  ///< In decibels.
  double strum;  ///< Seconds between the notes of a chord.
  bool pedal;    ///< Notes ring on to the end of their bar.
};

/// A sound effect or a piece of music, as art/sounds/README.md describes it.
struct Score {
  bool loop;
  double bar_seconds;
  double level;   ///< In decibels below the usual loudness of its kind.
  double reverb;  ///< Seconds for the room to fall silent.
  double wet;     ///< How much of the room is heard.
  std::vector<Part> parts;

  /// The length of the longest part. Shorter ones repeat.
  int bars() const;
};

/// A bad score throws a std::runtime_error that reads "PATH:LINE: what was expected".
Score parse_score(std::string_view text, const std::string& path);

}  // namespace latchkey::synth
