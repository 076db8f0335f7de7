/*
 * Turns SVG shapes into segments of the cairo context's current path, without filling or stroking
 * anything. `add_svg_shape` picks a builder by the tag's name; path data goes through
 * `PathReader`, which carries the current point, the start of the subpath and the last control
 * points from one command to the next. Elliptical arcs, in paths and in rounded corners alike, go
 * through `add_arc`. Helpers that change the matrix to draw a unit circle put it back before they
 * return, so a later stroke keeps an even width.
 */
#include "runtime/svg_path.h"

#include <cctype>
#include <cmath>
#include <numbers>

#include "runtime/cairo_handles.h"

namespace latchkey {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

/// Draws an elliptical arc from the current point `from` to `to`, the way SVG's A command
/// describes it: by its radii, the tilt of its x axis and which of the four arcs it is.
void add_arc(cairo_t* context, Point from, Point radii, double tilt_degrees, bool large, bool sweep,
             Point to) {
  if (from == to) return;
  double rx = std::abs(radii.x), ry = std::abs(radii.y);
  constexpr double kFlat = 1e-9;
  // A radius of almost nothing would be divided by below, so the arc becomes a straight line.
  if (rx < kFlat || ry < kFlat) return cairo_line_to(context, to.x, to.y);

  const double tilt = tilt_degrees * std::numbers::pi / 180;
  const double cos = std::cos(tilt), sin = std::sin(tilt);
  const Point half = (from - to) * 0.5;
  // This is half the chord, seen from its middle and turned into the ellipse's own axes. There
  // `from` is at p and `to` at -p.
  const Point p{cos * half.x + sin * half.y, -sin * half.x + cos * half.y};
  // Radii too small to reach are grown until they just do.
  const double reach = p.x * p.x / (rx * rx) + p.y * p.y / (ry * ry);
  // With radii of 5 and ends 20 apart, half the chord is 10 and the reach is 4, so both radii
  // double to 10 and the arc is a half circle.
  if (reach > 1) {
    rx *= std::sqrt(reach);
    ry *= std::sqrt(reach);
  }
  const double numerator = rx * rx * ry * ry - rx * rx * p.y * p.y - ry * ry * p.x * p.x;
  const double denominator = rx * rx * p.y * p.y + ry * ry * p.x * p.x;
  // Two ellipses of this size pass through both ends, and the sign picks the centre on one side of
  // the chord or the other. Rounding can take the numerator just below zero after the radii have
  // been grown, hence the floor before the root.
  const double root = (large == sweep ? -1 : 1) * std::sqrt(std::max(0.0, numerator / denominator));
  const Point centre_tilted{root * rx * p.y / ry, -root * ry * p.x / rx};
  const Point centre = Point{cos * centre_tilted.x - sin * centre_tilted.y,
                             sin * centre_tilted.x + cos * centre_tilted.y} +
                       (from + to) * 0.5;

  const auto angle = [&](Point q) {
    return std::atan2((q.y - centre_tilted.y) / ry, (q.x - centre_tilted.x) / rx);
  };
  const double start = angle(p);
  // From (0, 0) to (10, 10) with radii of 10, sweep set and large not, the centre is (0, 10), the
  // start is at -90 degrees and the end at 0, so the extent is 90. With the two flags swapped the
  // centre is the same, but the extent becomes -270.
  double extent = std::fmod(angle(p * -1) - start, kTurn);
  if (sweep && extent < 0) extent += kTurn;
  if (!sweep && extent > 0) extent -= kTurn;

  const KeepMatrix kept(context);
  cairo_translate(context, centre.x, centre.y);
  cairo_rotate(context, tilt);
  // On the scaled axes the ellipse is a unit circle. Its arc starts where the current point
  // already is, so the line that cairo adds up to an arc's start has no length.
  cairo_scale(context, rx, ry);
  (sweep ? cairo_arc : cairo_arc_negative)(context, 0, 0, 1, start, start + extent);
}

/// Reads path data command by command, keeping what the smooth curves and closes need.
class PathReader {
 public:
  PathReader(cairo_t* context, std::string_view data) : context_(context), numbers_(data) {}

  void read() {
    char command = 0;
    while (const char next = numbers_.peek()) {
      if (std::isalpha(static_cast<unsigned char>(next))) {
        command = next;
        numbers_.skip(1);
        if (command == 'z' || command == 'Z') {
          close();
          continue;
        }
      } else if (command == 0 || command == 'z' || command == 'Z') {
        return;
      }
      // Segments added before the failure stay in the path.
      if (!step(command)) return;
      // More pairs after a move are lines.
      if (command == 'M') command = 'L';
      if (command == 'm') command = 'l';
    }
  }

 private:
  bool step(char command) {
    const bool relative = std::islower(static_cast<unsigned char>(command));
    // The origin is fixed for the whole step, so the control points and the end of a relative
    // curve are all measured from where the curve starts.
    const Point origin = relative ? at_ : Point{};
    const auto point = [&](Point& p) {
      const auto x = numbers_.next();
      const auto y = x ? numbers_.next() : std::nullopt;
      if (y) p = origin + Point{*x, *y};
      return y.has_value();
    };
    Point a, b, c;
    switch (std::toupper(static_cast<unsigned char>(command))) {
      case 'M':
        if (!point(a)) return false;
        cairo_move_to(context_, a.x, a.y);
        start_ = at_ = a;
        return forget_controls();
      case 'L':
        if (!point(a)) return false;
        return line_to(a);
      case 'H': {
        const auto x = numbers_.next();
        // A level line keeps the current y as it is; only x is offset, and only when the command
        // is relative.
        return x && line_to({*x + origin.x, at_.y});
      }
      case 'V': {
        const auto y = numbers_.next();
        return y && line_to({at_.x, *y + origin.y});
      }
      case 'C':
        if (!point(a) || !point(b) || !point(c)) return false;
        return curve_to(a, b, c);
      case 'S':
        if (!point(b) || !point(c)) return false;
        return curve_to(reflected(cubic_control_), b, c);
      case 'Q':
        if (!point(a) || !point(b)) return false;
        return quadratic_to(a, b);
      case 'T':
        if (!point(b)) return false;
        return quadratic_to(reflected(quadratic_control_), b);
      case 'A': {
        const auto rx = numbers_.next(), ry = rx ? numbers_.next() : std::nullopt;
        const auto tilt = ry ? numbers_.next() : std::nullopt;
        // Flags are read one digit at a time: "0110 20" is 0, 1 and the point (10, 20), where a
        // plain number would have swallowed 0110 whole.
        const auto large = tilt ? numbers_.flag() : std::nullopt;
        const auto sweep = large ? numbers_.flag() : std::nullopt;
        if (!sweep || !point(a)) return false;
        add_arc(context_, at_, {*rx, *ry}, *tilt, *large, *sweep, a);
        at_ = a;
        return forget_controls();
      }
      default:
        return false;
    }
  }

  bool line_to(Point p) {
    cairo_line_to(context_, p.x, p.y);
    at_ = p;
    return forget_controls();
  }

  bool curve_to(Point a, Point b, Point c) {
    cairo_curve_to(context_, a.x, a.y, b.x, b.y, c.x, c.y);
    at_ = c;
    // Both controls are dropped before the new one is kept, so a smooth quadratic after a cubic
    // does not mirror a control of the wrong kind.
    forget_controls();
    cubic_control_ = b;
    return true;
  }

  bool quadratic_to(Point control, Point end) {
    // Cairo has only cubic curves. The same curve as a cubic has its controls two thirds of the
    // way from each end to the quadratic's one: with 0, 3 and 6 along an axis they are 2 and 4.
    const Point a = at_ + (control - at_) * (2.0 / 3), b = end + (control - end) * (2.0 / 3);
    cairo_curve_to(context_, a.x, a.y, b.x, b.y, end.x, end.y);
    at_ = end;
    forget_controls();
    quadratic_control_ = control;
    return true;
  }

  void close() {
    cairo_close_path(context_);
    // A relative command after a close counts from the start of the subpath, which is also where
    // cairo's current point has gone.
    at_ = start_;
    forget_controls();
  }

  // It returns true so that a finished step can end with this call.
  bool forget_controls() {
    cubic_control_ = quadratic_control_ = std::nullopt;
    return true;
  }

  /// The first control point of a smooth curve: the last one mirrored in the current point.
  Point reflected(const std::optional<Point>& control) const {
    // With the current point at 10 and the last control at 7, the mirrored one is 13. If the
    // command before was of another kind, the current point itself serves.
    return control ? at_ * 2 - *control : at_;
  }

  cairo_t* context_;
  SvgNumbers numbers_;
  Point at_, start_;
  std::optional<Point> cubic_control_, quadratic_control_;
};

void add_points(cairo_t* context, std::string_view text, bool closed) {
  SvgNumbers numbers(text);
  bool first = true;
  while (const auto x = numbers.next()) {
    const auto y = numbers.next();
    // An x with no y is dropped, and the points before it stand.
    if (!y) break;
    (first ? cairo_move_to : cairo_line_to)(context, *x, *y);
    first = false;
  }
  if (closed && !first) cairo_close_path(context);
}

void add_ellipse(cairo_t* context, Point centre, double rx, double ry) {
  // A scale of zero could not be inverted and would put the context into an error state.
  if (rx <= 0 || ry <= 0) return;
  const KeepMatrix kept(context);
  cairo_translate(context, centre.x, centre.y);
  cairo_scale(context, rx, ry);
  // Without a new subpath, cairo would draw a line to the circle from the end of a shape already
  // in the path, as happens when a clip holds several.
  cairo_new_sub_path(context);
  cairo_arc(context, 0, 0, 1, 0, kTurn);
  cairo_close_path(context);
}

void add_rect(cairo_t* context, const SvgTag& rect) {
  const double x = svg_number(rect["x"], 0), y = svg_number(rect["y"], 0);
  const double width = svg_number(rect["width"], 0), height = svg_number(rect["height"], 0);
  if (width <= 0 || height <= 0) return;
  // A corner radius that is not given is the other one.
  double rx = svg_number(rect["rx"], -1), ry = svg_number(rect["ry"], -1);
  // -1 stands for a radius that is not given, and a negative one counts the same. If both are
  // missing they stay at -1 and are raised to 0 below, which makes a plain rectangle.
  if (rx < 0) rx = ry;
  if (ry < 0) ry = rx;
  // Corners may not take more than half a side: a radius of 8 on a width of 10 becomes 5.
  rx = std::min(std::max(rx, 0.0), width / 2);
  ry = std::min(std::max(ry, 0.0), height / 2);
  if (rx == 0 || ry == 0) return cairo_rectangle(context, x, y, width, height);
  // The outline runs clockwise on the screen from just after the top left corner. Each arc is
  // given the point the line before it reached, since `add_arc` relies on `from` being the current
  // point.
  cairo_move_to(context, x + rx, y);
  cairo_line_to(context, x + width - rx, y);
  add_arc(context, {x + width - rx, y}, {rx, ry}, 0, false, true, {x + width, y + ry});
  cairo_line_to(context, x + width, y + height - ry);
  add_arc(context, {x + width, y + height - ry}, {rx, ry}, 0, false, true,
          {x + width - rx, y + height});
  cairo_line_to(context, x + rx, y + height);
  add_arc(context, {x + rx, y + height}, {rx, ry}, 0, false, true, {x, y + height - ry});
  cairo_line_to(context, x, y + ry);
  add_arc(context, {x, y + ry}, {rx, ry}, 0, false, true, {x + rx, y});
  cairo_close_path(context);
}

}  // namespace

void add_svg_path_data(cairo_t* context, std::string_view data) {
  PathReader(context, data).read();
}

// True means that the name is known, not that anything was added: a rect with no width adds
// nothing and still returns true. Missing numbers count as 0.
bool add_svg_shape(cairo_t* context, const SvgTag& shape) {
  const auto number = [&](std::string_view name) { return svg_number(shape[name], 0); };
  const std::string_view name = shape.name;
  if (name == "path") {
    add_svg_path_data(context, shape["d"]);
  } else if (name == "rect") {
    add_rect(context, shape);
  } else if (name == "circle") {
    add_ellipse(context, {number("cx"), number("cy")}, number("r"), number("r"));
  } else if (name == "ellipse") {
    add_ellipse(context, {number("cx"), number("cy")}, number("rx"), number("ry"));
  } else if (name == "line") {
    cairo_move_to(context, number("x1"), number("y1"));
    cairo_line_to(context, number("x2"), number("y2"));
  } else if (name == "polyline" || name == "polygon") {
    add_points(context, shape["points"], name == "polygon");
  } else {
    return false;
  }
  return true;
}

}  // namespace latchkey
