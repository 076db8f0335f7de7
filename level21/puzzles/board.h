#pragma once

#include "level21/puzzles/puzzle_clip.h"

namespace latchkey::level21 {

/// Takes a family of items, each into a place that is a clip of its own, and moves on to its
/// frame 2 shortly after the last of them.
class Board : public PuzzleClip {
 public:
  Board(Stage& stage, const Setting& setting, int waiting_frame = 1);

  void receive(const Item& item) override;

 protected:
  virtual void go_on() { play_from(2); }

 private:
  void set_up(Clip& clip, const Place& place);
  const Place& place_for(const Item& item) const;
  void move_on();
};

}  // namespace latchkey::level21
