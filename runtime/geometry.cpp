/*
 * Builds the heavier arithmetic of rectangles and affine maps: overlaps and unions of boxes,
 * turning and slanting, chaining maps and undoing them. Degrees become radians here, before the
 * trigonometry. Empty boxes are caught early, so they neither stretch a union nor gain a place
 * when mapped.
 */
#include "runtime/geometry.h"

#include <numbers>

namespace latchkey {
namespace {

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

}  // namespace

Rect Rect::intersected(const Rect& other) const {
  const double left = std::max(x, other.x), top = std::max(y, other.y);
  const Rect common{left, top, std::min(right(), other.right()) - left,
                    std::min(bottom(), other.bottom()) - top};
  // Boxes that only touch give the zero rectangle: 0 to 10 and 10 to 15 leave a width of 0.
  return common.empty() ? Rect{} : common;
}

Rect Rect::united(const Rect& other) const {
  if (empty()) return other;
  if (other.empty()) return *this;
  const double left = std::min(x, other.x), top = std::min(y, other.y);
  return {left, top, std::max(right(), other.right()) - left,
          std::max(bottom(), other.bottom()) - top};
}

Matrix Matrix::rotation(double degrees) {
  if (degrees == 0) return {};
  const double cos = std::cos(radians(degrees)), sin = std::sin(radians(degrees));
  return {cos, sin, -sin, cos, 0, 0};
}

Matrix Matrix::skew(double x_degrees, double y_degrees) {
  return {1, std::tan(radians(y_degrees)), std::tan(radians(x_degrees)), 1, 0, 0};
}

Rect Matrix::operator()(const Rect& rect) const {
  if (rect.empty()) return {};
  // The sizes add up in absolute value, since a turn may make a term negative; a quarter turn
  // makes 10 by 4 into about 4 by 10.
  return Rect::around((*this)(rect.centre()),
                      std::abs(xx) * rect.width + std::abs(xy) * rect.height,
                      std::abs(yx) * rect.width + std::abs(yy) * rect.height);
}

Matrix Matrix::operator*(const Matrix& first) const {
  const Point origin = (*this)(Point{first.dx, first.dy});
  return {xx * first.xx + xy * first.yx,
          yx * first.xx + yy * first.yx,
          xx * first.xy + xy * first.yy,
          yx * first.xy + yy * first.yy,
          origin.x,
          origin.y};
}

Matrix Matrix::inverse() const {
  const double determinant = xx * yy - xy * yx;
  if (determinant == 0) return {};
  const Matrix linear{yy / determinant, -yx / determinant, -xy / determinant, xx / determinant};
  // The shift is undone first, then the linear part, the reverse of how the map applies them.
  return linear * translation({-dx, -dy});
}

}  // namespace latchkey
