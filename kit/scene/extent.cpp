/*
 * Works out boxes around shapes from their attributes alone and reads transform lists into
 * matrices. Scanner splits the text into numbers and letters, and Hull gathers the points that it
 * yields. Curves and arcs are bounded, not solved, so a box may be larger than what is drawn.
 * Lists of points take the same route as path data, and text that cannot be read throws BadValue.
 */
#include "kit/scene/extent.h"

#include <fmt/format.h>

#include <charconv>
#include <limits>

#include "kit/content_error.h"
#include "kit/scene/values.h"

namespace latchkey::kit {
namespace {

/// Reads SVG's lists of numbers and letters, which may run together, as in "l3-4.5.5z".
class Scanner {
 public:
  explicit Scanner(std::string_view text) : rest_(text) {}

  // Gaps are skipped before looking, so trailing spaces or commas do not count as more data.
  bool done() { return skip_gaps(), rest_.empty(); }
  bool at_letter() { return !done() && std::isalpha(static_cast<unsigned char>(rest_[0])); }
  // Takes exactly one character, which also suits the flags of an arc: these may be written
  // without a gap, as in "01".
  char character() {
    if (done()) throw BadValue("expected more path data");
    const char c = rest_[0];
    rest_.remove_prefix(1);
    return c;
  }
  double number() {
    skip_gaps();
    double value = 0;
    // Reading stops at the first character that cannot belong to the number, so "-4.5.5" gives
    // -4.5 and then 0.5.
    const auto [end, error] = std::from_chars(rest_.begin(), rest_.end(), value);
    // from_chars also accepts "inf" and "nan", which would spoil every box that they entered.
    if (error != std::errc{} || !std::isfinite(value)) {
      throw BadValue(fmt::format("expected a number at \"{}\"", rest_.substr(0, 20)));
    }
    rest_.remove_prefix(end - rest_.begin());
    return value;
  }
  // The braces matter: they fix the order of the two reads, so x comes before y.
  Point point() { return {number(), number()}; }

 private:
  void skip_gaps() {
    // A leading plus counts as a gap because from_chars does not accept one.
    while (!rest_.empty() && (rest_[0] == ' ' || rest_[0] == ',' || rest_[0] == '+')) {
      rest_.remove_prefix(1);
    }
  }

  // Only a view, so the text must outlive the scanner.
  std::string_view rest_;
};

class Hull {
 public:
  void add(Point p) {
    low_ = {std::min(low_.x, p.x), std::min(low_.y, p.y)};
    high_ = {std::max(high_.x, p.x), std::max(high_.y, p.y)};
  }
  Rect box() const {
    // If low is still above high, no point was added, and subtracting the starting values would
    // overflow. A single point gives a box of no size at its place.
    return low_.x > high_.x ? Rect{} : Rect{low_.x, low_.y, high_.x - low_.x, high_.y - low_.y};
  }

 private:
  static constexpr double kFar = std::numeric_limits<double>::max();
  // Starts inside out, so that the first point replaces both corners.
  Point low_{kFar, kFar}, high_{-kFar, -kFar};
};

/// Reads an arc from `start`, adds a box around it, and returns its end.
Point add_arc(Scanner& data, Point start, Point origin, Hull& hull) {
  const Point radii = data.point();
  // The rotation is read only to get past it, as the reach below holds at any angle. The same goes
  // for the sweep flag, since the box extends equally to both sides of the chord.
  data.number();
  const bool large = data.character() == '1';
  data.character();
  const Point end = origin + data.point();
  const double half_chord = std::hypot(end.x - start.x, end.y - start.y) / 2;
  const double longer = std::max(std::abs(radii.x), std::abs(radii.y));
  // The lower bound keeps a radius of zero from causing a division by zero.
  const double shorter = std::max(std::min(std::abs(radii.x), std::abs(radii.y)), 1e-3);
  // The smaller arc of a circle stays within the circle on its chord; an ellipse is one stretched.
  const double small_reach = half_chord * std::max(1.0, longer / shorter);
  // A chord of 10 with radii 20 and 10 reaches 5 * 2 = 10 from its middle for the small arc. The
  // large arc may have its centre up to 20 away and go 20 beyond that, hence 40.
  const double reach = large ? std::max(2 * longer, small_reach) : small_reach;
  const Point middle = (start + end) * 0.5;
  hull.add(middle - Point{reach, reach});
  hull.add(middle + Point{reach, reach});
  return end;
}

/// A curve stays within the hull of its control points.
Rect path_extent(std::string_view text) {
  Scanner data(text);
  Hull hull;
  Point pen, start, control;
  char command = 0;
  while (!data.done()) {
    // Without a new letter the last command goes on, so "l1 2 3 4" draws two lines.
    if (data.at_letter()) command = data.character();
    const Point origin = std::islower(command) ? pen : Point{};
    const auto control_point = [&](Point p) { hull.add(control = p); };
    const char kind = char(std::tolower(command));
    // These commands leave out their first control point, which mirrors the last one about the
    // pen: with the pen at (10, 0) and the control at (8, 3) it is (12, -3). Commands without
    // curves set control to the pen, so that the mirror image is the pen itself.
    if (kind == 's' || kind == 't') control_point(pen * 2 - control);
    if (kind == 'c') control_point(origin + data.point());
    if (kind == 'c' || kind == 's' || kind == 'q') control_point(origin + data.point());
    switch (kind) {
      case 'c':
      case 's':
      case 'q':
      case 't':
        pen = origin + data.point();
        break;
      case 'l':
        control = pen = origin + data.point();
        break;
      case 'h':
        // Only one coordinate changes. The origin is the pen for a relative command and zero for
        // an absolute one, so the same sum does for both.
        pen.x = origin.x + data.number(), control = pen;
        break;
      case 'v':
        pen.y = origin.y + data.number(), control = pen;
        break;
      case 'a':
        control = pen = add_arc(data, pen, origin, hull);
        break;
      case 'z':
        // Closing reads no numbers, so if the command were kept, a number after it would make this
        // loop run forever. Clearing it turns that into an error.
        control = pen = start, command = 0;
        break;
      case 'm':
        control = start = pen = origin + data.point();
        // Further pairs after a move are lines, relative or absolute as the move was.
        command = command == 'm' ? 'l' : 'L';
        break;
      default:
        throw BadValue("expected a path command");
    }
    hull.add(pen);
  }
  return hull.box();
}

Matrix one_transform(std::string_view name, const std::vector<double>& a) {
  const std::size_t count = a.size();
  if (name == "translate" && count == 1) return Matrix::translation({a[0], 0});
  if (name == "translate" && count == 2) return Matrix::translation({a[0], a[1]});
  // With one number, front and back are the same, so both axes scale alike.
  if (name == "scale" && (count == 1 || count == 2)) return Matrix::scaling(a[0], a.back());
  if (name == "rotate" && count == 1) return Matrix::rotation(a[0]);
  if (name == "rotate" && count == 3) {
    // Read from the right: the given point is brought to the origin, turned there and moved back.
    return Matrix::translation({a[1], a[2]}) * Matrix::rotation(a[0]) *
           Matrix::translation({-a[1], -a[2]});
  }
  if (name == "skewX" && count == 1) return Matrix::skew(a[0], 0);
  if (name == "skewY" && count == 1) return Matrix::skew(0, a[0]);
  if (name == "matrix" && count == 6) return {a[0], a[1], a[2], a[3], a[4], a[5]};
  // A known name with the wrong count of numbers ends here too, hence the count in the message.
  throw BadValue(fmt::format("unknown transform \"{}\" of {} numbers", name, count));
}

}  // namespace

Matrix parse_transform(std::string_view text) {
  Matrix matrix;
  for (auto start = text.find_first_not_of(" ,"); start != text.npos;) {
    // If there is no opening bracket, the second search starts past the end and fails as well, so
    // one test covers both.
    const auto open = text.find('(', start), close = text.find(')', open);
    if (close == text.npos) throw BadValue(fmt::format("expected a transform, not \"{}\"", text));
    std::vector<double> numbers;
    for (Scanner list(text.substr(open + 1, close - open - 1)); !list.done();) {
      numbers.push_back(list.number());
    }
    // As in SVG, the last transform of the list is the first to act on a point. An empty list
    // leaves the identity.
    matrix = matrix * one_transform(text.substr(start, open - start), numbers);
    start = text.find_first_not_of(" ,", close + 1);
  }
  return matrix;
}

Rect shape_extent(std::string_view tag, const Attributes& a) {
  if (tag == "rect") return {a.number("x"), a.number("y"), a.number("width"), a.number("height")};
  if (tag == "circle" || tag == "ellipse") {
    const double r = a.number("r");
    // The box is given by its full size, hence twice the radius; "rx" and "ry" fall back on "r".
    return Rect::around({a.number("cx"), a.number("cy")}, 2 * a.number("rx", r),
                        2 * a.number("ry", r));
  }
  if (tag == "line") {
    Hull hull;
    hull.add({a.number("x1"), a.number("y1")});
    hull.add({a.number("x2"), a.number("y2")});
    return hull.box();
  }
  // The "M" makes the first pair a move and the later ones lines, just as the corners of a polygon
  // need.
  if (const std::string* points = a.find("points")) return path_extent("M" + *points);
  if (const std::string* data = a.find("d")) return path_extent(*data);
  throw BadValue("expected the attribute \"d\" or \"points\"");
}

}  // namespace latchkey::kit
