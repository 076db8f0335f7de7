#pragma once

#include "kit/puppet.h"
#include "level21/game_mc.h"

namespace latchkey::level21 {

/// What a puzzle's clip is made from, each time that its view is entered.
struct Setting {
  GameMc& game;
  const Puzzle& puzzle;
  const std::vector<kit::Part>& parts;
};

/// The timeline that all puzzles share. It waits for the player, plays with the level's input off,
/// and offers its reward on its last frame, where it starts if it is done.
///
/// As it stands it is a use target: it plays when its item is dropped on its zone.
class PuzzleClip : public kit::Puppet {
 public:
  /// The puzzle waits on `waiting_frame`, and its animation is the frames after that.
  PuzzleClip(Stage& stage, const Setting& setting, int waiting_frame = 1);

  /// Whether its drop rule applies to an item that is let go at that place.
  bool accepts(const Item& item, const Rect& place) const;
  virtual void receive(const Item& item);

 protected:
  /// Arms the controls of a puzzle that is not done.
  virtual void wire() {}
  void show_frame() override;

  bool is_set(const std::string& flag) const { return game_.data().is_set(flag); }
  bool guard_holds() const { return puzzle_.guard.empty() || is_set(puzzle_.guard); }
  /// Lets a control take clicks, until the puzzle is solved.
  void arm(Clip& part, Action clicked);
  void disarm();
  /// Takes the clue item away, saves that it is done, and opens after a moment.
  void solve();
  void open_soon();

  GameMc& game_;
  const Puzzle& puzzle_;

 private:
  void await_player();
  void offer_reward();

  int waiting_frame_;
  Clip* reward_ = nullptr;
  std::vector<Clip*> armed_;
};

/// Adds the clip of the puzzle's family to the view shown.
PuzzleClip& add_puzzle(const Setting& setting);

}  // namespace latchkey::level21
