/*
 * Keeps the flags of one play in a map that is filled once from the rules, and judges puzzles by
 * those flags.
 */
#include "engine/var.h"

namespace latchkey::engine {

Var::Var(const Rules& rules) {
  for (const std::string& flag : rules.flags) flags_[flag] = false;
}

bool Var::is_set(std::string_view flag) const {
  const auto found = flags_.find(flag);
  // A flag that the rules do not list reads as unset.
  return found != flags_.end() && found->second;
}

bool Var::all_set(const Names& flags) const {
  return std::ranges::all_of(flags, [this](const std::string& flag) { return is_set(flag); });
}

void Var::set(const std::string& flag) {
  // `at` throws for a flag that the rules do not list, where `[]` would quietly add it.
  if (!flag.empty()) flags_.at(flag) = true;
}

void Var::resetVar() {
  Pause = false;
  gameScore = cframe = 0;
  for (auto& [name, value] : flags_) value = false;
}

bool Var::all_placed(const Puzzle& puzzle) const {
  return std::ranges::all_of(puzzle.takes,
                             [this](const std::string& item) { return is_set(placed_flag(item)); });
}

bool Var::solved(const Puzzle& puzzle) const {
  // A puzzle that takes items and has no board front is solved once they are all placed; its
  // `done` flag is not asked.
  const bool by_placing = !puzzle.takes.empty() && !puzzle.has_board_front();
  return by_placing ? all_placed(puzzle) : is_set(puzzle.done);
}

}  // namespace latchkey::engine
