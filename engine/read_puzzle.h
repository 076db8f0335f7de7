#pragma once

#include "engine/rules.h"

namespace latchkey::engine {

/// Reads every puzzle's row, each by its family, and checks what can be checked of a row alone.
std::vector<Puzzle> read_puzzles(const kit::Table& rules, const kit::Scenery& scenery);

}  // namespace latchkey::engine
