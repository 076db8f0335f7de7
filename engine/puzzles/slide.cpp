/*
 * Turns presses into moves on the board. Selecting a piece lights its free neighbours, and that
 * lit list then decides which moves are accepted. A press on a lit node changes the board at once
 * and the clip follows by tween, with `moving_` shutting out presses until it arrives.
 */
#include "engine/puzzles/slide.h"

#include <utility>

namespace latchkey::engine {

void Slide::wire() {
  for (int piece = 1; piece <= int(board_.pieces.size()); ++piece) {
    input_control("b", piece).on(Event::press, "select", [this, piece] { select(piece); });
  }
  for (const auto& entry : board_.nodes) {
    Clip& node = input_control("m", entry.first);
    node.on(Event::press, "move", [this, number = entry.first] { move_selected_to(number); });
    light(node, false);
  }
}

void Slide::select(int piece) {
  if (done() || moving_) return;
  clear_lights();
  selected_ = piece;
  lit_ = board_.free_neighbours(piece);
  for (const int node : lit_) light(numbered("m", node), true);
}

void Slide::clear_lights() {
  for (const int node : std::exchange(lit_, {})) light(numbered("m", node), false);
}

void Slide::move_selected_to(int node) {
  if (done() || moving_ || !std::ranges::count(lit_, node)) return;
  moving_ = true;
  board_.pieces[selected_ - 1].node = node;
  const bool wins = board_.solved() && guards_hold();
  if (wins) game_.expect_solved(puzzle_);
  const Clip& goal = numbered("m", node);
  numbered("b", selected_).tween({.x = goal.x, .y = goal.y, .seconds = 0.3});
  set_out();
  // Slightly longer than the 0.3 second tween, so the piece has arrived before presses count again
  // or the reward opens.
  after(301, [this, wins] {
    clear_lights();
    moving_ = false;
    if (wins) open();
  });
}

}  // namespace latchkey::engine
