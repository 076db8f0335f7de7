#pragma once

#include <cairo.h>

#include <string_view>
#include <vector>

#include "runtime/picture.h"
#include "runtime/svg_markup.h"
#include "runtime/svg_picture.h"

namespace latchkey {

/// Paints the SVG that the kit writes straight onto a cairo context: groups and the basic shapes,
/// filled and stroked with colours or gradients, clipped and made translucent. Anything else it
/// leaves out. It reads nothing but the markup, so threads may paint one picture side by side.
class SvgPainter {
 public:
  SvgPainter(cairo_t* context, const SvgDefinitions& definitions);
  SvgPainter(const SvgPainter&) = delete;
  SvgPainter& operator=(const SvgPainter&) = delete;
  ~SvgPainter();

  /// Paints the tags of `markup`, which must last as long as the painter. A group that it opens
  /// stays open for what is painted next, until its closing tag or `close`.
  void paint(std::string_view markup);
  /// Ends the group that was opened last.
  void close();

 private:
  struct Paint {
    enum class Kind { none, colour, gradient } kind = Kind::none;
    Colour colour;
    std::string_view gradient;  ///< Its id.
  };

  /// What an element passes on to what is inside it.
  struct Style {
    Paint fill{.kind = Paint::Kind::colour}, stroke;
    double fill_opacity = 1, stroke_opacity = 1, stroke_width = 1, miter_limit = 4;
    cairo_fill_rule_t fill_rule = CAIRO_FILL_RULE_WINDING;
    cairo_line_cap_t line_cap = CAIRO_LINE_CAP_BUTT;
    cairo_line_join_t line_join = CAIRO_LINE_JOIN_MITER;
    std::vector<double> dashes;
    double dash_offset = 0;
  };

  /// An element whose end is still to come. Of the context's state, only its matrix and clip are
  /// put back at the end, as the shapes set the rest each time; saving the whole state would cost
  /// far more, and every thread that paints would wait on the others for it.
  struct Open {
    Style style;
    bool hidden = false;   ///< Nothing inside it is drawn.
    bool grouped = false;  ///< It is drawn apart, and laid on at `opacity`.
    bool clipped = false;
    double opacity = 1;
    cairo_matrix_t matrix;  ///< The context's before it.
  };

  void begin(const SvgTag& tag, bool drawable);
  void end();
  void draw_shape(const SvgTag& shape);
  /// Sets the source to the paint; false if it paints nothing.
  bool use(const Paint& paint, double opacity, const Rect& box);
  bool use_gradient(std::string_view id, double opacity, const Rect& box);
  void clip_to(std::string_view id);

  cairo_t* context_;
  const SvgDefinitions& definitions_;
  std::vector<Open> open_;
};

}  // namespace latchkey
