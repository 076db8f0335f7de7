#pragma once

#include "engine/var.h"

namespace latchkey::engine {

/// What a scene is told of a puzzle: its row, and how far the play has got with it.
kit::Facts facts_of(const Puzzle& puzzle, const Var& var);

/// The names of the controls that a puzzle's picture must have.
Names controls_of(const Puzzle& puzzle);

/// The frame on which a use target that takes two items waits for the second.
inline constexpr int kHalfwayFrame = 5;

/// How far a puzzle's animation has run on one of its frames, from 0 to 1.
double progress_at(const Puzzle& puzzle, int frame);

}  // namespace latchkey::engine
