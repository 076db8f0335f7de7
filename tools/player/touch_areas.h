#pragma once

#include <string>
#include <vector>

#include "runtime/clip.h"

namespace latchkey::tools {

/// What is wrong with the things that can now be pressed in a level's game clip: any that is too
/// small, overlaps another, or lies off the stage or where the shell has its bar or its banner.
std::vector<std::string> touch_faults(const Clip& game);

}  // namespace latchkey::tools
