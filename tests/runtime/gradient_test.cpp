/*
 * Compares the pattern that gradient_pattern makes with the plain cairo gradient it stands for,
 * pixel by pixel. Both are painted through the same function, onto surfaces of the same size and
 * under the same map, so that any difference comes from the pattern. Each case allows a largest
 * difference per colour channel, and a case that allows 0 demands equal pixels.
 */
#include "runtime/gradient.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace latchkey {
namespace {

constexpr int kWidth = 128, kHeight = 96;

/// The pixels that a source gives the whole surface, painted in the gradient's coordinates.
std::vector<std::uint32_t> painted(cairo_pattern_t* source, const Matrix& to_pixels) {
  const Surface surface = make_surface(kWidth, kHeight);
  const Context context(cairo_create(surface.get()));
  // Cairo fixes a source to the coordinates in force when it is set, so the map has to come first.
  transform(context.get(), to_pixels);
  cairo_set_source(context.get(), source);
  cairo_paint(context.get());
  // Cairo may hold back drawing until a flush, which must come before the bytes are read directly.
  cairo_surface_flush(surface.get());
  std::vector<std::uint32_t> pixels;
  const unsigned char* data = cairo_image_surface_get_data(surface.get());
  for (int y = 0; y < kHeight; ++y) {
    // Rows are found by the stride, in bytes, because cairo may pad them.
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        data + y * cairo_image_surface_get_stride(surface.get()));
    pixels.insert(pixels.end(), row, row + kWidth);
  }
  return pixels;
}

/// What pixman itself paints for the gradient.
std::vector<std::uint32_t> exactly(const Gradient& g, const Matrix& to_pixels) {
  const Pattern pattern(
      g.radial ? cairo_pattern_create_radial(g.from.x, g.from.y, 0, g.from.x, g.from.y, g.radius)
               : cairo_pattern_create_linear(g.from.x, g.from.y, g.to.x, g.to.y));
  // Cairo keeps stops of equal offset in the order they are added, which decides the side of a
  // sharp edge each colour takes.
  for (const auto& [offset, c] : g.stops) {
    cairo_pattern_add_color_stop_rgba(pattern.get(), offset, c.red, c.green, c.blue, c.alpha);
  }
  // The end colours go on past the ends, so the whole surface is painted and compared.
  cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_PAD);
  return painted(pattern.get(), to_pixels);
}

/// The most that a channel of any pixel differs by.
int farthest(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
  int most = 0;
  // Both lists must be equally long, as two results of painted are.
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (int shift = 0; shift < 32; shift += 8) {
      // The channels become int before subtracting, as unsigned values would wrap below zero.
      most = std::max(most, std::abs(int(a[i] >> shift & 0xff) - int(b[i] >> shift & 0xff)));
    }
  }
  return most;
}

TEST(GradientPattern, PaintsAsPixmanDoesUnderEveryMap) {
  const std::vector<Gradient::Stop> soft{{0, Colour::rgb(0xff0000)},
                                         {0.4, Colour::rgb(0x00ff00, 0.5)},
                                         {1, Colour::rgb(0x0000ff, 0.1)}};
  // Two stops at one offset: white up to the middle and black from there on, with nothing between.
  const std::vector<Gradient::Stop> sharp{{0.5, Colour::rgb(0xffffff)},
                                          {0.5, Colour::rgb(0x000000)}};
  // The negative scale reverses the y axis, and the fractions keep pixels from lining up with
  // whole gradient units.
  const Matrix flipped = Matrix::translation({3.3, 44.6}) * Matrix::scaling(1.7, -0.9);
  const Matrix turned = Matrix::translation({30, 20}) * Matrix::rotation(30);
  const struct {
    const char* what;
    Gradient gradient;
    Matrix to_pixels;
    int steps;  ///< Filtering between texels rounds the colours, most at a sharp turn.
  } cases[] = {
      {"across", {.from = {10, 0}, .to = {50, 0}, .stops = soft}, {}, 1},
      {"down, backwards, flipped", {.from = {0, 45}, .to = {0, 5}, .stops = soft}, flipped, 1},
      {"a sharp edge", {.from = {0, 0}, .to = {40, 0}, .stops = sharp}, flipped, 1},
      {"aslant", {.from = {0, 0}, .to = {40, 30}, .stops = soft}, {}, 0},
      {"turned", {.from = {0, 0}, .to = {40, 0}, .stops = soft}, turned, 0},
      {"radial", {.radial = true, .from = {30, 20}, .radius = 25, .stops = soft}, {}, 6},
      {"radial, stretched",
       {.radial = true, .from = {10, 30}, .radius = 12, .stops = soft},
       Matrix::scaling(3, 1.2),
       6},
      {"radial, sharp", {.radial = true, .from = {30, 20}, .radius = 20, .stops = sharp}, {}, 0},
      {"radial, turned", {.radial = true, .from = {0, 0}, .radius = 20, .stops = soft}, turned, 0},
  };
  for (const auto& [what, gradient, to_pixels, steps] : cases) {
    // The pattern is made for the same map that painted then applies.
    const Pattern pattern = gradient_pattern(gradient, to_pixels, kWidth * kHeight);
    EXPECT_LE(farthest(painted(pattern.get(), to_pixels), exactly(gradient, to_pixels)), steps)
        << what;
  }
}

}  // namespace
}  // namespace latchkey
