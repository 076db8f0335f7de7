/*
 * Turns markup into cairo calls in one pass, with a stack of open elements in place of a document
 * tree. `begin` copies the parent's style, applies the tag's attributes and then changes the
 * context in the order matrix, clip, group; `end` undoes that from the group outwards, so the two
 * must be called in pairs. `draw_shape` reads the top of the stack, lays down the outline as the
 * current path and has `use` set the source before it fills and again before it strokes. Gradients
 * and clips are found by id among the definitions, and their markup is read afresh at each use.
 */
#include "runtime/svg_paint.h"

#include <cmath>
#include <memory>
#include <optional>

#include "runtime/cairo_handles.h"
#include "runtime/gradient.h"
#include "runtime/svg_path.h"

namespace latchkey {
namespace {

/// About how many of the surface's pixels within the clip a shape in `box` covers.
double pixels_seen(cairo_t* context, const Rect& box) {
  double left = 0, top = 0, right = 0, bottom = 0;
  cairo_clip_extents(context, &left, &top, &right, &bottom);
  const Rect seen = box.intersected({left, top, right - left, bottom - top});
  cairo_matrix_t m;
  cairo_get_matrix(context, &m);
  // The determinant is how much the matrix enlarges areas: at a scale of 2 both ways, a box of 10
  // by 10 units covers 400 pixels.
  return seen.width * seen.height * std::abs(m.xx * m.yy - m.xy * m.yx);
}

std::optional<Colour> colour_of(std::string_view text) {
  if (text == "black") return Colour{};
  if (text == "white") return Colour::rgb(0xffffff);
  const std::optional<unsigned> hex = hex_colour(text);
  return hex ? std::optional(Colour::rgb(*hex)) : std::nullopt;
}

/// The opacity in the text, or `fallback` if it gives none.
double fraction(std::string_view text, double fallback) {
  return std::clamp(svg_number(text, fallback), 0.0, 1.0);
}

/// A list of transforms such as "translate(10 20) rotate(45)", or nothing if it is not one.
std::optional<Matrix> transform_of(std::string_view text) {
  Matrix result;
  while (true) {
    const auto open = text.find('('), close = text.find(')');
    if (open == text.npos || close < open) break;
    std::string_view name = text.substr(0, open);
    name.remove_prefix(std::min(name.find_first_not_of(" ,\n\t"), name.size()));
    name = name.substr(0, name.find_first_of(" \n\t"));
    std::vector<double> values;
    SvgNumbers numbers(text.substr(open + 1, close - open - 1));
    while (const auto value = numbers.next()) values.push_back(*value);
    const auto value = [&](std::size_t i, double fallback) {
      return i < values.size() ? values[i] : fallback;
    };
    Matrix step;
    if (name == "matrix" && values.size() == 6) {
      step = {values[0], values[1], values[2], values[3], values[4], values[5]};
    } else if (name == "translate" && !values.empty()) {
      step = Matrix::translation({values[0], value(1, 0)});
    } else if (name == "scale" && !values.empty()) {
      step = Matrix::scaling(values[0], value(1, values[0]));
    } else if (name == "rotate" && !values.empty()) {
      // Without a centre in the list the rotation is about the origin, as both coordinates fall
      // back to 0.
      const Point centre{value(1, 0), value(2, 0)};
      step = Matrix::translation(centre) * Matrix::rotation(values[0]) *
             Matrix::translation(centre * -1);
    } else if (name == "skewX" && !values.empty()) {
      step = Matrix::skew(values[0], 0);
    } else if (name == "skewY" && !values.empty()) {
      step = Matrix::skew(0, values[0]);
    } else {
      return std::nullopt;
    }
    // Each step goes on the right, so the last one in the list is the first to act on a point, as
    // if each were a group inside the one before.
    result = result * step;
    text.remove_prefix(close + 1);
  }
  return result;
}

// The determinant is zero when the matrix squeezes the plane into a line or a point. Such a matrix
// has no inverse, and cairo puts a context that is given one into an error state.
bool is_flat(const Matrix& m) { return std::abs(m.xx * m.yy - m.xy * m.yx) < 1e-12; }

// An empty result means a solid line. A negative dash or a total of zero gives that too, because
// cairo treats either as an error that stops all further drawing on the context.
std::vector<double> dashes_of(std::string_view text) {
  std::vector<double> dashes;
  SvgNumbers numbers(text);
  double total = 0;
  while (const auto dash = numbers.next()) {
    if (*dash < 0) return {};
    dashes.push_back(*dash);
    total += *dash;
  }
  if (total <= 0) return {};
  // An odd list is said twice, so that dashes and gaps take turns.
  if (dashes.size() % 2) dashes.insert(dashes.end(), dashes.begin(), dashes.end());
  return dashes;
}

bool is_group(std::string_view name) { return name == "g" || name == "svg"; }

}  // namespace

SvgPainter::SvgPainter(cairo_t* context, const SvgDefinitions& definitions)
    : context_(context), definitions_(definitions) {}

// Elements still open may hold a pushed group or a saved state, and cairo needs both unwound
// before the caller goes on with the context.
SvgPainter::~SvgPainter() {
  while (!open_.empty()) end();
}

void SvgPainter::paint(std::string_view markup) {
  SvgTags tags(markup);
  while (const std::optional<SvgTag> tag = tags.next()) {
    switch (tag->kind) {
      case SvgTag::Kind::open:
        // An opening tag that is not a group still goes on the stack, hidden, so that its closing
        // tag has something to take off and whatever is inside it stays unseen.
        begin(*tag, is_group(tag->name));
        break;
      case SvgTag::Kind::close:
        close();
        break;
      case SvgTag::Kind::whole:
        begin(*tag, true);
        draw_shape(*tag);
        end();
        break;
    }
  }
}

// Names are not compared: a closing tag ends whatever was opened last, and one with nothing open
// is ignored.
void SvgPainter::close() {
  if (!open_.empty()) end();
}

void SvgPainter::begin(const SvgTag& tag, bool drawable) {
  Open open{.style = open_.empty() ? Style{} : open_.back().style};
  open.hidden = !drawable || (!open_.empty() && open_.back().hidden);
  cairo_get_matrix(context_, &open.matrix);
  // A hidden element leaves the context alone, so its attributes need no reading; `end` will
  // merely set the same matrix again.
  if (open.hidden) return open_.push_back(std::move(open));

  Style& style = open.style;
  // The style began as a copy of the parent's, so an attribute that is absent, or a paint that
  // cannot be read, leaves the inherited value standing.
  for (const auto& [name, value] : tag.attributes) {
    if (name == "fill" || name == "stroke") {
      Paint& paint = name == "fill" ? style.fill : style.stroke;
      if (value == "none") {
        paint = {};
      } else if (const std::string_view id = svg_reference(value).value_or(""); !id.empty()) {
        paint = {.kind = Paint::Kind::gradient, .gradient = id};
      } else if (const auto colour = colour_of(value)) {
        paint = {.kind = Paint::Kind::colour, .colour = *colour};
      }
    } else if (name == "fill-opacity") {
      style.fill_opacity = fraction(value, 1);
    } else if (name == "stroke-opacity") {
      style.stroke_opacity = fraction(value, 1);
    } else if (name == "fill-rule") {
      style.fill_rule = value == "evenodd" ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING;
    } else if (name == "stroke-width") {
      style.stroke_width = std::max(0.0, svg_number(value, 1));
    } else if (name == "stroke-linecap") {
      style.line_cap = value == "round"    ? CAIRO_LINE_CAP_ROUND
                       : value == "square" ? CAIRO_LINE_CAP_SQUARE
                                           : CAIRO_LINE_CAP_BUTT;
    } else if (name == "stroke-linejoin") {
      style.line_join = value == "round"   ? CAIRO_LINE_JOIN_ROUND
                        : value == "bevel" ? CAIRO_LINE_JOIN_BEVEL
                                           : CAIRO_LINE_JOIN_MITER;
    } else if (name == "stroke-miterlimit") {
      style.miter_limit = std::max(1.0, svg_number(value, 4));
    } else if (name == "stroke-dasharray") {
      style.dashes = dashes_of(value);
    } else if (name == "stroke-dashoffset") {
      style.dash_offset = svg_number(value, 0);
    }
  }

  if (const std::string_view text = tag["transform"]; !text.empty()) {
    const std::optional<Matrix> matrix = transform_of(text);
    // What is squashed flat covers nothing.
    open.hidden = !matrix || is_flat(*matrix);
    if (!open.hidden) transform(context_, *matrix);
  }
  if (const std::string_view clip = svg_reference(tag["clip-path"]).value_or(""); !clip.empty()) {
    // A cairo clip can only be narrowed, so the state is saved first and restored in `end`. The
    // flag is set even if the id turns out to be unknown, which keeps the save and the restore in
    // step. The transform comes earlier because the clip's shapes lie in the element's own
    // coordinates.
    open.clipped = true;
    cairo_save(context_);
    clip_to(clip);
  }
  // Opacity is kept out of the inherited style, since it acts once on the element as a whole;
  // passing it on would fade the children twice.
  open.opacity = fraction(tag["opacity"], 1);
  if (open.opacity <= 0) open.hidden = true;
  // A shape with only a fill or only a stroke can wear its opacity in its paint.
  const bool both_paints = style.fill.kind != Paint::Kind::none &&
                           style.stroke.kind != Paint::Kind::none && style.stroke_width > 0;
  // Half of a stroke lies over the fill, so with both painted at 0.5 the fill would show through
  // the stroke's inner half. Drawing them solid in a group and fading the result avoids that, and
  // the same goes for overlapping children.
  open.grouped = !open.hidden && open.opacity < 1 && (is_group(tag.name) || both_paints);
  if (open.grouped) cairo_push_group(context_);
  open_.push_back(std::move(open));
}

// The stack must not be empty. The group is laid on while the clip still holds, and the matrix is
// set last because the restore only returns to the one in force after the element's transform.
void SvgPainter::end() {
  const Open open = std::move(open_.back());
  open_.pop_back();
  if (open.grouped) {
    cairo_pop_group_to_source(context_);
    cairo_paint_with_alpha(context_, open.opacity);
  }
  if (open.clipped) cairo_restore(context_);
  cairo_set_matrix(context_, &open.matrix);
}

void SvgPainter::draw_shape(const SvgTag& shape) {
  const Open& open = open_.back();
  if (open.hidden) return;
  const Style& style = open.style;
  cairo_new_path(context_);
  if (!add_svg_shape(context_, shape)) return;
  Rect box;
  // The box is measured only when a gradient may need it. It follows the outline alone, without
  // the stroke's width, even when the gradient is for the stroke.
  if (style.fill.kind == Paint::Kind::gradient || style.stroke.kind == Paint::Kind::gradient) {
    // Gradients spread over the box that is upright on the screen around the shape as drawn, given
    // in the shape's own coordinates, so a turned shape's box is larger; the art is made to suit.
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_path_extents(context_, &left, &top, &right, &bottom);
    box = {left, top, right - left, bottom - top};
  }

  // A grouped element gets its opacity in `end`, so it must not be counted here as well. Otherwise
  // it is multiplied in: opacity 0.5 with fill-opacity 0.4 paints at 0.2.
  const double opacity = open.grouped ? 1 : open.opacity;
  if (use(style.fill, style.fill_opacity * opacity, box)) {
    cairo_set_fill_rule(context_, style.fill_rule);
    // The path is kept because the stroke follows the same outline.
    cairo_fill_preserve(context_);
  }
  if (style.stroke_width > 0 && use(style.stroke, style.stroke_opacity * opacity, box)) {
    cairo_set_line_width(context_, style.stroke_width);
    cairo_set_line_cap(context_, style.line_cap);
    cairo_set_line_join(context_, style.line_join);
    cairo_set_miter_limit(context_, style.miter_limit);
    cairo_set_dash(context_, style.dashes.data(), int(style.dashes.size()), style.dash_offset);
    cairo_stroke_preserve(context_);
  }
  cairo_new_path(context_);
}

bool SvgPainter::use(const Paint& paint, double opacity, const Rect& box) {
  switch (paint.kind) {
    case Paint::Kind::none:
      return false;
    case Paint::Kind::colour: {
      Colour colour = paint.colour;
      colour.alpha *= opacity;
      set_colour(context_, colour);
      return true;
    }
    case Paint::Kind::gradient:
      return use_gradient(paint.gradient, opacity, box);
  }
  return false;
}

bool SvgPainter::use_gradient(std::string_view id, double opacity, const Rect& box) {
  const auto found = definitions_.find(id);
  if (found == definitions_.end()) return false;
  SvgTags tags(found->second);
  const std::optional<SvgTag> gradient = tags.next();
  if (!gradient) return false;
  const auto number = [&](std::string_view name, double fallback) {
    return svg_number((*gradient)[name], fallback);
  };

  // Unless it says otherwise, a gradient's numbers are shares of the box of what it paints.
  const bool on_box = (*gradient)["gradientUnits"] != "userSpaceOnUse";
  // A level line has a box of no height, so shares of it mean nothing and scaling by it could not
  // be inverted; the paint is left out.
  if (on_box && (box.width <= 0 || box.height <= 0)) return false;
  Gradient g;
  bool degenerate = false;
  if (gradient->name == "linearGradient") {
    g.from = {number("x1", 0), number("y1", 0)};
    g.to = {number("x2", 1), number("y2", 0)};
    degenerate = g.from == g.to;
  } else if (gradient->name == "radialGradient") {
    g = {
        .radial = true, .from = {number("cx", 0.5), number("cy", 0.5)}, .radius = number("r", 0.5)};
    degenerate = g.radius <= 0;
  } else {
    return false;
  }

  double last_offset = 0;
  while (const std::optional<SvgTag> stop = tags.next()) {
    // The closing tags of the stops and of the gradient itself come through the same scanner.
    if (stop->name != "stop" || stop->kind == SvgTag::Kind::close) continue;
    // Offsets may not go back: stops at 0.5 and then 0.3 both land on 0.5.
    last_offset = std::max(last_offset, fraction((*stop)["offset"], 0));
    Colour colour = colour_of((*stop)["stop-color"]).value_or(Colour{});
    colour.alpha *= fraction((*stop)["stop-opacity"], 1) * opacity;
    g.stops.push_back({last_offset, colour});
  }
  if (g.stops.empty()) return false;
  // A gradient of one stop, or with no length, is its last colour.
  if (g.stops.size() == 1 || degenerate) {
    set_colour(context_, g.stops.back().colour);
    return true;
  }
  // This takes the gradient's units to user space: with a box at x 10 and 40 wide, a share of 0.5
  // becomes 30.
  const Matrix to_user =
      on_box ? Matrix::translation({box.x, box.y}) * Matrix::scaling(box.width, box.height)
             : Matrix{};
  cairo_matrix_t to_device, own;
  cairo_get_matrix(context_, &to_device);
  const Pattern pattern =
      gradient_pattern(g, from_cairo(to_device) * to_user, pixels_seen(context_, box));
  cairo_pattern_get_matrix(pattern.get(), &own);
  // A cairo pattern's matrix runs from user space to the pattern, the opposite way to `to_user`. A
  // point is therefore first taken back to the gradient's units and then through the matrix the
  // pattern came with.
  const cairo_matrix_t matrix = to_cairo(from_cairo(own) * to_user.inverse());
  cairo_pattern_set_matrix(pattern.get(), &matrix);
  // The context takes its own reference to the pattern, so the handle may let go on return.
  cairo_set_source(context_, pattern.get());
  return true;
}

void SvgPainter::clip_to(std::string_view id) {
  const auto found = definitions_.find(id);
  if (found == definitions_.end()) return;
  // The clip is every shape in it together, each in its own place.
  cairo_new_path(context_);
  SvgTags tags(found->second);
  while (const std::optional<SvgTag> tag = tags.next()) {
    if (tag->kind != SvgTag::Kind::whole) continue;
    const std::optional<Matrix> matrix = transform_of((*tag)["transform"]);
    if (!matrix || is_flat(*matrix)) continue;
    // Points are fixed on the surface as they are added to the path, so putting the matrix back
    // after each shape does not move it.
    const KeepMatrix kept(context_);
    transform(context_, *matrix);
    add_svg_shape(context_, *tag);
  }
  // Under the even-odd rule, the overlap of two shapes could fall outside the clip.
  cairo_set_fill_rule(context_, CAIRO_FILL_RULE_WINDING);
  // This narrows the clip already in force and empties the path. If no shape was added, the clip
  // is empty and nothing in the element shows.
  cairo_clip(context_);
}

}  // namespace latchkey
