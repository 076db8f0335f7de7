#pragma once

#include "app/game.h"
#include "platform/windowless_device.h"
#include "tests/support/pointer.h"
#include "tools/player/player.h"

namespace latchkey::tools {

/// A device whose calendar says what it is told.
class DayDevice : public platform::WindowlessDevice {
 public:
  DayDevice(Settings settings, std::optional<std::filesystem::path> data_folder, int day)
      : WindowlessDevice(std::move(settings), std::move(data_folder)), day_(day) {}
  int day_of_month() const override { return day_ ? day_ : WindowlessDevice::day_of_month(); }

 private:
  int day_;  ///< 0 for the real one.
};

/// The whole game without a window. It finds its way about the shell by pointer, and throws if it
/// cannot.
class Session {
 public:
  /// For a player with coins enough for every level, whose progress is kept in memory.
  explicit Session(Settings settings = {});
  /// For the player whose progress is in the folder, on that day of the month.
  Session(Settings settings, const std::filesystem::path& data_folder, int day);

  Stage& stage() { return game_.stage(); }
  platform::WindowlessDevice& device() { return device_; }
  testing::Pointer& pointer() { return pointer_; }

  /// Closes the dialogs, panels and adverts that are open, until none is.
  void close_dialogs();
  /// From whatever is shown, closing whatever is open.
  void go_to_level_select();
  /// Brings a level's tile into sight.
  void turn_to(int level);
  /// Taps a level's tile, and returns its game clip once it has loaded.
  Clip& load(int level);
  Clip& enter(int level) { return turn_to(level), load(level); }

 private:
  /// Taps the first of these that a press can reach, and returns whether there was one.
  bool tap_first(std::initializer_list<const char*> names);

  DayDevice device_;
  app::Game game_;
  testing::Pointer pointer_{game_.stage()};
};

/// The numbers of the levels in the game's data folder that run on the shared engine.
std::vector<int> engine_levels();

}  // namespace latchkey::tools
