#pragma once

#include <vector>

#include "runtime/cairo_handles.h"

namespace latchkey {

using Pattern = std::unique_ptr<cairo_pattern_t, FreeWith<cairo_pattern_destroy>>;

/// A gradient as SVG has them, in its own coordinates: along a line from `from` to `to`, or out
/// from `from` to `radius`.
struct Gradient {
  struct Stop {
    double offset;
    Colour colour;
  };

  bool radial = false;
  Point from, to;
  double radius = 0;
  std::vector<Stop> stops;  ///< Two or more, in order.
};

/// A source that paints the gradient, its matrix taking the gradient's own coordinates, which
/// `to_pixels` maps onto the pixels of the surface. It is to paint about `pixels` of them.
///
/// Pixman works out every pixel of a gradient from its stops, up to five times slower than it
/// stretches a small upright picture. So where the gradient runs straight across or down the
/// surface, or out from a centre, and paints enough pixels to make up for the making, this is a
/// picture of it, which filtering makes smooth again.
Pattern gradient_pattern(const Gradient& gradient, const Matrix& to_pixels, double pixels);

}  // namespace latchkey
