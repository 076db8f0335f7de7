#pragma once

#include "kit/scenery.h"

namespace latchkey::kit {

/// Between the signs of a written code: it never ends a line, and is too wide for 1 1 to read
/// as 11.
inline constexpr std::string_view kCodeGap = "\u00a0\u00a0";

/// The answer of a lock, a counter or a pad. It is written once, in the puzzle's row: the puzzle,
/// its clues, its hint card and its walkthrough are all drawn from this.
struct Answer {
  std::vector<int> targets;  ///< For each dial its right face, from 1; for each button its number.
  std::vector<std::string> faces;   ///< What a dial can show; empty for buttons.
  std::vector<std::string> motifs;  ///< One for each dial or button, or none.

  /// Reads `targets`, `faces` and `motifs`.
  static Answer of_dials(const Table& row, const Scenery& scenery);
  /// Reads `motifs`, one for each of `targets`.
  static Answer of_buttons(const Table& row, const Scenery& scenery, std::vector<int> targets);

  void add_to(Facts& facts) const;
  /// Such as "1 3 6" or "F R A M E"; "as shown" if the faces are pictures.
  std::string in_words() const;
  /// A lock's answer as a sentence.
  std::string how_to_set() const;
};

/// Reads a list whose members are each a digit, a letter or a prop.
std::vector<std::string> read_signs(const Table& row, std::string_view key, const Kit& kit);

}  // namespace latchkey::kit
