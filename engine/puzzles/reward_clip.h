#pragma once

#include "engine/game_clip.h"
#include "kit/puppet.h"

namespace latchkey::engine {

/// What a puzzle's clip is made from.
struct Setting {
  GameClip& game;
  const Puzzle& puzzle;
  const std::vector<kit::Part>& parts;
};

/// The timeline that all puzzles share. On its first frame a puzzle waits, or goes straight to
/// "end" if it was solved on an earlier visit. Solving plays it, with the game's input off; on
/// "end" it stops and offers its reward. A family adds what makes it play.
///
/// As it stands it is a placement board: a socket for each item that it takes, in any order and
/// over several visits, and the last one plays it. A carried board is the same inside a child, the
/// box, which becomes an inventory item when its view is closed.
class RewardClip : public kit::Puppet {
 public:
  RewardClip(Stage& stage, const Setting& setting);

  /// The drop rule: places an item that is let go over it, if it is waiting for that item.
  virtual bool receive(const Clip& item);

 protected:
  /// Makes the unsolved puzzle answer the player.
  virtual void wire() {}
  virtual void reach_end();

  /// Control `stem` + `number`, made to take presses.
  Clip& input_control(std::string_view stem, int number) const;
  Clip& numbered(std::string_view stem, int number) const;
  /// Its reward while it is still here: one that has been picked up belongs to the inventory.
  Clip* offered_reward() const;
  bool done() const { return game_.var().solved(puzzle_); }
  bool guards_hold() const { return game_.var().all_set(puzzle_.guards); }
  /// Records the puzzle as solved and plays its opening.
  void open();
  /// Sets an item's placed flag and shows it in its socket, if it overlaps and is one we take.
  bool place(const Clip& item);

  GameClip& game_;
  const Puzzle& puzzle_;

 private:
  void show_frame() override;
  void await_player();
  void await_board();
  int waiting_frame() const { return puzzle_.has_board_front() ? 2 : 1; }
};

}  // namespace latchkey::engine
