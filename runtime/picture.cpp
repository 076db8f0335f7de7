#include "runtime/picture.h"

#include "runtime/cairo_handles.h"
#include "runtime/hash.h"

namespace latchkey {
namespace {

class SolidPicture : public Picture {
 public:
  SolidPicture(const Rect& area, Colour colour)
      : Picture(area, hash_of(hash_of(area), hash_of(colour))), colour_(colour) {}

  void paint(cairo_t* context, const Rect&) const override {
    set_colour(context, colour_);
    add_rectangle(context, bounds());
    cairo_fill(context);
  }

 private:
  Colour colour_;
};

class PngPicture : public Picture {
 public:
  PngPicture(Surface image, const Rect& area, std::size_t key)
      : Picture(area, key), image_(std::move(image)) {}

  void paint(cairo_t* context, const Rect&) const override {
    const int width = cairo_image_surface_get_width(image_.get());
    const int height = cairo_image_surface_get_height(image_.get());
    const Surface pixels = view_of(image_.get());
    cairo_translate(context, bounds().x, bounds().y);
    cairo_scale(context, bounds().width / width, bounds().height / height);
    cairo_set_source_surface(context, pixels.get(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_PAD);
    cairo_rectangle(context, 0, 0, width, height);
    cairo_fill(context);
  }

 private:
  Surface image_;
};

}  // namespace

PicturePtr solid_picture(const Rect& area, Colour colour) {
  return std::make_shared<SolidPicture>(area, colour);
}

PicturePtr png_picture(const std::filesystem::path& file, const Rect& area) {
  Surface image(cairo_image_surface_create_from_png(file.c_str()));
  if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  return std::make_shared<PngPicture>(std::move(image), area,
                                      hash_of(file.string(), hash_of(area)));
}

}  // namespace latchkey
