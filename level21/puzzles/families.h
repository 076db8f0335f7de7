#pragma once

#include "level21/puzzles/puzzle_clip.h"

/// Each adds a clip of its family to the view shown, and has a file of its own.
namespace latchkey::level21 {

PuzzleClip& add_code_lock(const Setting& setting);
PuzzleClip& add_sequence_pad(const Setting& setting);
PuzzleClip& add_click_reveal(const Setting& setting);
PuzzleClip& add_cup(const Setting& setting);
PuzzleClip& add_swap_tiles(const Setting& setting);
PuzzleClip& add_door_lock(const Setting& setting);
PuzzleClip& add_exit_door(const Setting& setting);

}  // namespace latchkey::level21
