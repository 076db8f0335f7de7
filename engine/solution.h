#pragma once

#include "engine/var.h"

namespace latchkey::engine {

/// One thing for the player to do, on one view.
struct Step {
  enum class Kind {
    look,   ///< See a clue, or an item from close by.
    take,   ///< Pick up a loose item.
    solve,  ///< Drop in what the view's puzzle takes, give its answer, and take its reward.
  };

  Kind kind;
  std::string view;
  std::string item;  ///< The one to take.

  /// Sets the flags that doing it sets.
  void apply(const Rules& rules, Var& var) const;
};

/// Works a way through a level out from its rules, backwards from the exit, so that each clue comes
/// just before its lock. Throws a `ContentError` at the row that makes the level impossible.
std::vector<Step> solve(const Rules& rules);

}  // namespace latchkey::engine
