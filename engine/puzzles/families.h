#pragma once

#include "engine/puzzles/reward_clip.h"

namespace latchkey::engine {

/// Adds the live puzzle of a view to the game clip's frame, as a clip of its family.
void add_puzzle(GameClip& game, const std::string& view, const std::vector<kit::Part>& parts);

// Each family is one file beside this one. The boards need nothing beyond `RewardClip`.
void add_code_lock(const Setting& setting);
void add_click_counter(const Setting& setting);
void add_sequence_pad(const Setting& setting);
void add_swap_tiles(const Setting& setting);
void add_token_slide(const Setting& setting);
void add_grid_slide(const Setting& setting);
void add_click_reveal(const Setting& setting);
void add_use_target(const Setting& setting);
void add_one_shot(const Setting& setting);
void add_exit_door(const Setting& setting);
void add_end_animation(GameClip& game, const std::vector<kit::Part>& parts);

}  // namespace latchkey::engine
