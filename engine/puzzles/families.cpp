/*
 * Picks the clip for a view's puzzle by its family and adds it to the game's current frame.
 */
#include "engine/puzzles/families.h"

namespace latchkey::engine {

void add_puzzle(GameClip& game, const std::string& view, const std::vector<kit::Part>& parts) {
  // The final view must be handled first, as the next line needs a puzzle to dereference.
  if (view == game.rules().exit.final_view) return add_end_animation(game, parts);
  // The exit view gets the door view's puzzle, so `ExitDoor` is built for both views and tells
  // them apart by the game's label.
  const Setting setting{game, *game.rules().puzzle_on(game.level().staged_puzzle(view)), parts};
  switch (setting.puzzle.family) {
    case Family::code_lock:
      return add_code_lock(setting);
    case Family::click_counter:
      return add_click_counter(setting);
    case Family::sequence_pad:
      return add_sequence_pad(setting);
    case Family::swap_tiles:
      return add_swap_tiles(setting);
    case Family::token_slide:
      return add_token_slide(setting);
    case Family::grid_slide:
      return add_grid_slide(setting);
    case Family::click_reveal:
      return add_click_reveal(setting);
    case Family::use_target:
      return add_use_target(setting);
    case Family::one_shot:
      return add_one_shot(setting);
    case Family::exit_door:
      return add_exit_door(setting);
    case Family::placement_board:
    case Family::carried_board:
      game.add_to_frame<RewardClip>(setting);
  }
}

}  // namespace latchkey::engine
