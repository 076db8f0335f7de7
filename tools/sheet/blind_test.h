#pragma once

#include "engine/rules.h"
#include "tools/sheet/album.h"

namespace latchkey::tools {

/// Copies the pictures of a level's clues and unsolved puzzles from the album into `folder`/blind,
/// shuffled and under neutral names, and writes the answers to `folder`/blind-key.txt.
void write_blind_test(const engine::Rules& rules, const Album& album,
                      const std::filesystem::path& folder);

}  // namespace latchkey::tools
