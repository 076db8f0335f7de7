/*
 * Tests two clips for contact by drawing them. The cheap test of their boxes comes first; then
 * both are painted into surfaces of the same size, covering just the common box, and compared
 * pixel by pixel until one is covered in both.
 */
#include "runtime/pixel_overlap.h"

#include "runtime/raster.h"

namespace latchkey {
namespace {

void paint_shape(cairo_t* context, const Clip& clip) {
  cairo_save(context);
  transform(context, clip.to_stage());
  if (clip.picture) {
    clip.picture->paint(context, clip.picture->bounds());
  } else {
    add_rectangle(context, clip.own_bounds());
    cairo_fill(context);
  }
  cairo_restore(context);
  // Children are painted after the restore, because each applies its own full map to the stage.
  for (const auto& child : clip.children()) paint_shape(context, *child);
}

Surface shape_within(const Clip& clip, const Rect& box) {
  Surface shape = make_surface(int(box.width), int(box.height));
  const Context context(cairo_create(shape.get()));
  cairo_translate(context.get(), -box.x, -box.y);
  paint_shape(context.get(), clip);
  cairo_surface_flush(shape.get());
  return shape;
}

}  // namespace

bool pixels_overlap(const Clip& a, const Clip& b) {
  if (!a.overlaps(b)) return false;
  const Rect common = whole_pixels(a.bounds().intersected(b.bounds()));
  const Surface shapes[] = {shape_within(a, common), shape_within(b, common)};
  const auto covered = [](const Surface& shape, int pixel) {
    // Anything but zero counts, so a faintly covered edge pixel is a hit too.
    return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(shape.get()))[pixel] != 0;
  };
  for (int pixel = 0; pixel < int(common.width * common.height); ++pixel) {
    if (covered(shapes[0], pixel) && covered(shapes[1], pixel)) return true;
  }
  return false;
}

}  // namespace latchkey
