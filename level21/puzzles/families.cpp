/*
 * Picks the clip class for a puzzle by its family and adds it to the view. The switch has no
 * default, which lets a compiler warn when a new family is not handled.
 */
#include "level21/puzzles/families.h"

#include "level21/puzzles/board.h"

namespace latchkey::level21 {

PuzzleClip& add_puzzle(const Setting& setting) {
  switch (setting.puzzle.family) {
    case Family::code_lock:
      return add_code_lock(setting);
    case Family::sequence_pad:
      return add_sequence_pad(setting);
    case Family::click_reveal:
      return add_click_reveal(setting);
    case Family::cup:
      return add_cup(setting);
    case Family::board:
      return setting.game.add_to_frame<Board>(setting);
    case Family::swap_tiles:
      return add_swap_tiles(setting);
    case Family::door_lock:
      return add_door_lock(setting);
    case Family::exit_door:
      return add_exit_door(setting);
    // The plain PuzzleClip already behaves as a use target, so it needs no class of its own.
    case Family::use_target:
      break;
  }
  return setting.game.add_to_frame<PuzzleClip>(setting);
}

}  // namespace latchkey::level21
