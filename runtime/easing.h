#pragma once

#include <cmath>

/// Each maps the share of a tween's time that has passed to the share of the way that is covered.
namespace latchkey::easing {

inline double linear(double t) { return t; }
inline double quad_out(double t) { return t * (2 - t); }
inline double smooth(double t) { return t * t * (3 - 2 * t); }
inline double circ_in(double t) { return 1 - std::sqrt(1 - t * t); }
inline double expo_out(double t) { return t >= 1 ? 1 : 1 - std::pow(2, -10 * t); }

inline double bounce_in(double t) {
  // Seen from the end, a fall and three ever smaller hops, each a parabola about its apex.
  const double back = (1 - t) * 2.75;
  const auto hop = [back](double apex, double height) { return height - std::pow(back - apex, 2); };
  if (back < 1) return hop(0, 1);
  if (back < 2) return hop(1.5, 0.25);
  if (back < 2.5) return hop(2.25, 0.0625);
  return hop(2.625, 0.015625);
}

}  // namespace latchkey::easing
