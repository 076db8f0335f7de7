#pragma once

#include <cairo.h>

#include <string_view>

#include "runtime/geometry.h"
#include "runtime/svg_markup.h"

namespace latchkey {

/// Adds the outline of a shape (path, rect, circle, ellipse, line, polyline or polygon) to the
/// context's path, in its user space. Returns false for anything else.
bool add_svg_shape(cairo_t* context, const SvgTag& shape);

/// Adds SVG path data. What follows an error is left out, as SVG asks.
void add_svg_path_data(cairo_t* context, std::string_view data);

}  // namespace latchkey
