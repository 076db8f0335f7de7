#pragma once

#include "app/game.h"
#include "platform/windowless_device.h"
#include "tests/support/pointer.h"
#include "tools/player/player.h"

namespace latchkey::tools {

/// The whole game without a window, for a player with coins enough for every level. It finds its
/// way about the shell by pointer, and throws if it cannot.
class Session {
 public:
  explicit Session(Settings settings = {});

  Stage& stage() { return game_.stage(); }
  platform::WindowlessDevice& device() { return device_; }
  testing::Pointer& pointer() { return pointer_; }

  /// From whatever is shown, closing whatever is open.
  void go_to_level_select();
  /// Brings a level's tile into sight.
  void turn_to(int level);
  /// Taps a level's tile, and returns its game clip once it has loaded.
  Clip& load(int level);
  Clip& enter(int level) { return turn_to(level), load(level); }

 private:
  platform::WindowlessDevice device_;
  app::Game game_;
  testing::Pointer pointer_{game_.stage()};
};

/// The numbers of the levels in the game's data folder that run on the shared engine.
std::vector<int> engine_levels();

}  // namespace latchkey::tools
