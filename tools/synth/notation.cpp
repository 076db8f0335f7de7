/*
 * Parses bars of text into chords on a running count of steps. append() splits the text into bars
 * and the bars into words, and append_step() takes each word as a new chord, a longer last chord
 * or a rest. Each accepted word advances the count by one, and one that does not fit throws a
 * NotationError.
 */
#include "tools/synth/notation.h"

#include <fmt/format.h>

#include <ranges>

namespace latchkey::synth {
namespace {

// The pieces point into `text`, which must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (const auto piece : std::views::split(text, separator)) {
    pieces.emplace_back(piece.begin(), piece.end());
  }
  return pieces;
}

double key_of(std::string_view name) {
  constexpr int kSemitonesAboveC[] = {9, 11, 0, 2, 4, 5, 7};
  // A middle character other than # or b leaves this at 0, and the length check then rejects the
  // name.
  const int accidental = name.size() == 3 ? (name[1] == '#') - (name[1] == 'b') : 0;
  if (name.size() != (accidental ? 3 : 2) || name.front() < 'A' || name.front() > 'G' ||
      name.back() < '1' || name.back() > '7') {
    throw NotationError(fmt::format("expected a note like C4, F#5 or Bb2, not \"{}\"", name));
  }
  // C4 gives 12 * 5 + 0 = 60, and Bb2 gives 12 * 3 + 11 - 1 = 46.
  return 12 * (name.back() - '0' + 1) + kSemitonesAboveC[name.front() - 'A'] + accidental;
}

Pitch pitch_of(std::string_view note) {
  const auto arrow = note.find('>');
  const double from = key_of(note.substr(0, arrow));
  return {from, arrow == note.npos ? from : key_of(note.substr(arrow + 1))};
}

}  // namespace

void Staff::append(std::string_view bars) {
  for (const auto bar : split(bars, '|')) {
    auto words = split(bar, ' ');
    // Repeated spaces, and those beside a bar line, leave empty words that must not count as
    // steps.
    std::erase(words, "");
    if (std::ssize(words) != steps_per_bar_) {
      throw NotationError(fmt::format("expected {} steps in the bar \"{}\", not {}", steps_per_bar_,
                                      fmt::join(words, " "), words.size()));
    }
    for (const auto word : words) append_step(word);
  }
}

void Staff::append_step(std::string_view word) {
  if (word == "-") {
    // A hold must touch the chord before it, so one after a rest is refused; it may cross a bar
    // line.
    if (chords_.empty() || chords_.back().start + chords_.back().length != steps_) {
      throw NotationError("expected a note before \"-\"");
    }
    ++chords_.back().length;
  } else if (word != ".") {
    Chord chord{.start = steps_, .length = 1};
    for (const auto note : split(word, '+')) chord.pitches.push_back(pitch_of(note));
    chords_.push_back(std::move(chord));
  }
  ++steps_;
}

}  // namespace latchkey::synth
