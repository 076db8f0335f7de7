#pragma once

#include "runtime/clip.h"

namespace latchkey {

/// Whether the pictures of two clips, with their children's, cover a common point of the stage.
/// A clip with an area and no picture counts as that area, filled.
bool pixels_overlap(const Clip& a, const Clip& b);

}  // namespace latchkey
