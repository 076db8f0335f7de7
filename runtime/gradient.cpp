#include "runtime/gradient.h"

#include <cmath>
#include <cstdint>

namespace latchkey {
namespace {

/// Fewer pixels than this are painted sooner than a picture is made.
constexpr double kFewestPixels = 8192;
/// A line of a gradient is made a texel to a pixel of the screen, at most this long.
constexpr int kLongestLine = 2048;
/// A square costs the square of its side to make. Filtering draws a straight line between texels,
/// which rounds a sharp turn of the colours off by up to half a texel; a gradient larger than this
/// has larger texels, but one as large as that is a soft one.
constexpr int kMostTexelsAcross = 127;
/// The colours that a radial gradient's texels are chosen from, from the centre out.
constexpr int kShades = 1024;
/// Filtering blurs a texel or so, so stops that lie closer than this keep pixman's sharp edge.
constexpr double kTexelsBetweenStops = 2;

Pattern stops_on(cairo_pattern_t* gradient, const std::vector<Gradient::Stop>& stops) {
  for (const auto& [offset, colour] : stops) {
    cairo_pattern_add_color_stop_rgba(gradient, offset, colour.red, colour.green, colour.blue,
                                      colour.alpha);
  }
  // Past their ends, gradients keep their end colours.
  cairo_pattern_set_extend(gradient, CAIRO_EXTEND_PAD);
  return Pattern(gradient);
}

Pattern exact(const Gradient& g) {
  return stops_on(
      g.radial ? cairo_pattern_create_radial(g.from.x, g.from.y, 0, g.from.x, g.from.y, g.radius)
               : cairo_pattern_create_linear(g.from.x, g.from.y, g.to.x, g.to.y),
      g.stops);
}

/// A row or column of the colours that a line from `start` to `end` of its texels gives them.
Surface line_of(const Gradient& g, int texels, bool down, double start, double end) {
  Surface line = down ? make_surface(1, texels) : make_surface(texels, 1);
  const Pattern gradient = down ? stops_on(cairo_pattern_create_linear(0, start, 0, end), g.stops)
                                : stops_on(cairo_pattern_create_linear(start, 0, end, 0), g.stops);
  const Context context(cairo_create(line.get()));
  cairo_set_source(context.get(), gradient.get());
  cairo_set_operator(context.get(), CAIRO_OPERATOR_SOURCE);
  cairo_paint(context.get());
  cairo_surface_flush(line.get());
  return line;
}

Pattern stretched(const Surface& picture, const Matrix& to_texels) {
  Pattern pattern(cairo_pattern_create_for_surface(picture.get()));
  cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_PAD);
  cairo_pattern_set_filter(pattern.get(), CAIRO_FILTER_BILINEAR);
  const cairo_matrix_t matrix = to_cairo(to_texels);
  cairo_pattern_set_matrix(pattern.get(), &matrix);
  return pattern;
}

/// With a texel on each pixel of the screen that the line crosses, and one more at each end, the
/// pixels take exactly the colours that pixman would give them; so even a sharp edge stays sharp.
Pattern line_picture(const Gradient& g, const Matrix& to_pixels, bool down) {
  const Point from = to_pixels(g.from), to = to_pixels(g.to);
  const double start = down ? from.y : from.x, end = down ? to.y : to.x;
  const double first = std::floor(std::min(start, end)) - 1;
  const int texels = int(std::ceil(std::max(start, end)) - first) + 1;
  if (texels > kLongestLine) return exact(g);
  const Surface line = line_of(g, texels, down, start - first, end - first);
  const Matrix& m = to_pixels;
  return stretched(
      line, down ? Matrix{1, 0, 0, m.yy, 0, m.dy - first} : Matrix{m.xx, 0, 0, 1, m.dx - first, 0});
}

/// A square with a texel on the centre, and the outermost on the rim, so that the padding past
/// them is the last colour. Its quarters mirror each other.
Pattern radial_picture(const Gradient& g, int texels) {
  const Surface shades = line_of(g, kShades, false, 0.5, kShades - 0.5);
  const auto* colours =
      reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(shades.get()));
  const Surface picture = make_surface(texels, texels);
  unsigned char* rows = cairo_image_surface_get_data(picture.get());
  const int stride = cairo_image_surface_get_stride(picture.get()), rim = texels / 2;
  const auto texel = [&](int x, int y) -> std::uint32_t& {
    return reinterpret_cast<std::uint32_t*>(rows + (rim + y) * stride)[rim + x];
  };
  for (int down = 0; down <= rim; ++down) {
    for (int across = 0; across <= rim; ++across) {
      const double offset = std::sqrt(across * across + down * down) / rim;
      const std::uint32_t colour =
          colours[std::min(kShades - 1, int(offset * (kShades - 1) + 0.5))];
      texel(across, down) = texel(-across, down) = texel(across, -down) = texel(-across, -down) =
          colour;
    }
  }
  cairo_surface_mark_dirty(picture.get());
  const double scale = rim / g.radius, middle = rim + 0.5;
  return stretched(picture, Matrix::translation({middle, middle}) * Matrix::scaling(scale, scale) *
                                Matrix::translation({-g.from.x, -g.from.y}));
}

double closest_stops(const std::vector<Gradient::Stop>& stops) {
  double closest = 1;
  for (std::size_t i = 1; i < stops.size(); ++i) {
    closest = std::min(closest, stops[i].offset - stops[i - 1].offset);
  }
  return closest;
}

}  // namespace

Pattern gradient_pattern(const Gradient& g, const Matrix& to_pixels, double pixels) {
  // Pixman stretches a picture quickly only while it stays upright.
  if (pixels < kFewestPixels || to_pixels.xy != 0 || to_pixels.yx != 0) return exact(g);
  if (!g.radial) {
    if (g.from.y == g.to.y) return line_picture(g, to_pixels, false);
    if (g.from.x == g.to.x) return line_picture(g, to_pixels, true);
    return exact(g);
  }
  const double across = 2 * g.radius * to_pixels.magnification();
  const int texels = std::clamp(int(std::ceil(across)), 3, kMostTexelsAcross) | 1;
  if (closest_stops(g.stops) * (texels - 1) / 2 < kTexelsBetweenStops) return exact(g);
  return radial_picture(g, texels);
}

}  // namespace latchkey
