#pragma once

#include "engine/rules.h"

namespace latchkey::engine {

/// The state record of one play: all that the game clip and the puzzles share, and all that lasts
/// when a view is left. Its flags only ever go from false to true.
class Var {
 public:
  explicit Var(const Rules& rules);

  bool Pause = false;
  int gameScore = 0;
  int cframe = 0;  ///< The frame to go back to when an item view is closed.

  bool is_set(std::string_view flag) const;
  bool all_set(const Names& flags) const;
  /// An empty name sets nothing.
  void set(const std::string& flag);
  void resetVar();
  const kit::ByName<bool>& flags() const { return flags_; }

  bool all_placed(const Puzzle& puzzle) const;
  bool solved(const Puzzle& puzzle) const;

 private:
  kit::ByName<bool> flags_;
};

}  // namespace latchkey::engine
