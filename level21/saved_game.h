#pragma once

#include "level21/data.h"
#include "runtime/clip.h"
#include "runtime/device.h"

namespace latchkey::level21 {

/// The state of play, with every change mirrored into the store "abcd".
///
/// The store is written out from a timer, so a file never holds half of a handler's changes, and
/// also when the app is deactivated and when the level goes.
class SavedGame {
 public:
  /// `owner` keeps the timer, and must not outlive this.
  SavedGame(Clip& owner, Device& device);
  SavedGame(const SavedGame&) = delete;
  ~SavedGame();

  const Data& data() const { return data_; }
  /// Whether the store holds a game that can be continued.
  bool exists() const;

  /// Takes up the stored game if it is sound, else a new one, and says which. A damaged game is
  /// left in the store until the player starts another.
  bool load(const Rules& rules);
  /// Forgets the game, here and in the store.
  void clear();
  void start_new(int langvar);

  /// From now on there is a game to continue.
  void mark_saved();
  void set(const std::string& flag);
  void record_view(const std::string& label);
  void count_second();
  void set_items(std::vector<int> items);

 private:
  /// The store's keys, for a change that is to be written out soon.
  nlohmann::json& change();
  void write_now();

  Clip& owner_;
  Store& store_;
  Data data_;
  TimerId pending_write_ = 0;
  bool changed_ = false;  ///< Since the last write that was waited for.
};

}  // namespace latchkey::level21
