#pragma once

#include <algorithm>
#include <cmath>

namespace latchkey {

struct Point {
  double x = 0, y = 0;

  friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
  bool operator==(const Point&) const = default;
};

/// An upright rectangle. One without width or height is empty: it holds and overlaps nothing.
struct Rect {
  double x = 0, y = 0, width = 0, height = 0;

  static Rect around(Point centre, double width, double height) {
    return {centre.x - width / 2, centre.y - height / 2, width, height};
  }
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  Point centre() const { return {x + width / 2, y + height / 2}; }
  bool empty() const { return width <= 0 || height <= 0; }
  bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
  bool contains(const Rect& other) const {
    return other.x >= x && other.right() <= right() && other.y >= y && other.bottom() <= bottom();
  }
  bool overlaps(const Rect& other) const { return !intersected(other).empty(); }
  Rect grown(double by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
  Rect moved(Point by) const { return {x + by.x, y + by.y, width, height}; }
  /// Grown about its centre, where need be, to that width and height.
  Rect at_least(double size) const {
    return around(centre(), std::max(width, size), std::max(height, size));
  }
  Rect intersected(const Rect& other) const;
  Rect united(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

/// An affine map, with its six numbers in the order of SVG and cairo. `a * b` applies `b` first.
struct Matrix {
  double xx = 1, yx = 0, xy = 0, yy = 1, dx = 0, dy = 0;

  static Matrix translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
  static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
  static Matrix rotation(double degrees);
  static Matrix skew(double x_degrees, double y_degrees);

  Point operator()(Point p) const { return {xx * p.x + xy * p.y + dx, yx * p.x + yy * p.y + dy}; }
  /// The upright box around the mapped rectangle.
  Rect operator()(const Rect& rect) const;
  Matrix operator*(const Matrix& first) const;
  /// A map that flattens the plane has no inverse; it gives the identity.
  Matrix inverse() const;
  /// How much the longer of the two axes is stretched.
  double magnification() const { return std::max(std::hypot(xx, yx), std::hypot(xy, yy)); }
  bool operator==(const Matrix&) const = default;
};

/// The design area. Everything is laid out in its units and stretched to fit the window.
inline constexpr Rect kStageArea{0, 0, 800, 480};

/// The least width and height of anything that takes a press.
inline constexpr double kTouchSize = 44;

}  // namespace latchkey
