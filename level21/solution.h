#pragma once

#include "level21/data.h"

namespace latchkey::level21 {

/// One thing to do on the way out.
struct Step {
  enum class Kind {
    take,   ///< Pick up an item that lies about.
    look,   ///< See a clue.
    solve,  ///< Finish what is on the view, and take its reward.
  };

  Kind kind;
  std::string view;
  std::string item;  ///< What is picked up, if anything.

  /// Sets the flags that doing it sets.
  void apply(const Rules& rules, Data& data) const;
};

/// The way through the level, worked out backwards from its exit: each step comes just before the
/// first that needs it.
std::vector<Step> solve(const Rules& rules);

}  // namespace latchkey::level21
