#pragma once

#include <cairo.h>

#include "runtime/clip.h"

namespace latchkey {

/// Lights the edge of what is drawn on a surface, which needs a clear margin of the glow's blur.
/// `scale` is the pixels to a unit.
void add_glow(cairo_surface_t* surface, const Glow& glow, double scale);

}  // namespace latchkey
