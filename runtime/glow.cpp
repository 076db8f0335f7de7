/*
 * Makes a halo from the alpha of a finished drawing and paints the glow's colour through it, onto
 * the same surface. The halo is blurred along its rows and then its columns, which together spread
 * it both ways. An outer glow goes beneath the drawing; an inner one spreads from the clear pixels
 * and lands only on drawn ones.
 */
#include "runtime/glow.h"

#include <vector>

#include "runtime/cairo_handles.h"

namespace latchkey {
namespace {

/// Averages each of `count` values, `step` apart, with its neighbours within `radius`.
void blur_line(unsigned char* values, int count, int step, int radius) {
  // Running totals make the cost independent of the radius, and keep the original values while the
  // line is overwritten.
  std::vector<int> sums(count + 1);
  for (int i = 0; i < count; ++i) sums[i + 1] = sums[i] + values[i * step];
  for (int i = 0; i < count; ++i) {
    const int total = sums[std::min(i + radius + 1, count)] - sums[std::max(i - radius, 0)];
    // The full window divides even at the ends, so what lies beyond counts as clear: with radius
    // 1, the last of 0, 90, 90 becomes 180 / 3 = 60.
    values[i * step] = static_cast<unsigned char>(total / (2 * radius + 1));
  }
}

}  // namespace

void add_glow(cairo_surface_t* surface, const Glow& glow, double scale) {
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const Surface halo = make_surface(width, height, CAIRO_FORMAT_A8);
  const Context copy(cairo_create(halo.get()));
  cairo_set_source_surface(copy.get(), surface, 0, 0);
  cairo_paint(copy.get());
  cairo_surface_flush(halo.get());

  unsigned char* const cover = cairo_image_surface_get_data(halo.get());
  const int stride = cairo_image_surface_get_stride(halo.get());
  const int radius = std::max(1, int(glow.blur * scale / 2));
  for (int y = 0; y < height; ++y) blur_line(cover + y * stride, width, 1, radius);
  for (int x = 0; x < width; ++x) blur_line(cover + x, height, stride, radius);
  for (int i = 0; i < height * stride; ++i) {
    const int light = glow.inner ? 255 - cover[i] : cover[i];
    cover[i] = static_cast<unsigned char>(std::min(255.0, light * glow.strength));
  }
  cairo_surface_mark_dirty(halo.get());

  const Context context(cairo_create(surface));
  cairo_set_operator(context.get(), glow.inner ? CAIRO_OPERATOR_ATOP : CAIRO_OPERATOR_DEST_OVER);
  set_colour(context.get(), glow.colour);
  cairo_mask_surface(context.get(), halo.get(), 0, 0);
}

}  // namespace latchkey
