#pragma once

#include <algorithm>
#include <random>

#include "runtime/stage.h"

namespace latchkey::testing {

/// A player who presses, drags, leaves the stage and waits at random, alike for the same seed.
class Monkey {
 public:
  Monkey(Stage& stage, unsigned seed) : stage_(stage), random_(seed) {}

  /// How many actions a test should take: a short round, unless LATCHKEY_RANDOM_ACTIONS says more.
  static int quota();

  void act();
  /// Lifts its finger, wherever that is.
  void stop() { stage_.pointer_up(stage_.pointer()); }
  int actions() const { return actions_; }
  /// From 0 to `count` - 1.
  int pick(int count) { return int(random_() % unsigned(count)); }
  /// How many actions to take before the solution is taken up again: fewer than `most` in a short
  /// round, and up to ten times as many in a long one, where taking up would cost most of the time.
  int burst(int most) { return pick(most * std::clamp(quota() / 600, 1, 10)); }

 private:
  Point anywhere();
  Point aim();

  Stage& stage_;
  std::mt19937 random_;
  int actions_ = 0;
};

}  // namespace latchkey::testing
