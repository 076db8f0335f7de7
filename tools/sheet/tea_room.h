#pragma once

#include <set>

#include "tools/sheet/album.h"

namespace latchkey::tools {

/// Plays level 21, which has an engine of its own, into the album. Returns the faults that it met.
std::set<std::string> play_tea_room(const std::filesystem::path& share, Album& album);

}  // namespace latchkey::tools
