/*
 * Provides the two simplest pictures, a filled rectangle and a PNG file, and reads colours written
 * in hex. Each picture hands its base a box and a key made from what determines its look, so one
 * made anew from the same values gets the same key.
 */
#include "runtime/picture.h"

#include <charconv>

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

/// Reads its file only to paint, so that a screen of many costs no more than those in sight.
class PngPicture : public Picture {
 public:
  PngPicture(std::filesystem::path file, const Rect& area)
      : Picture(area, hash_of(file.string(), hash_of(area))), file_(std::move(file)) {}

  void paint(cairo_t* context, const Rect&) const override {
    const Surface image(cairo_image_surface_create_from_png(file_.c_str()));
    // A file that cannot be read by now paints nothing.
    if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) return;
    const int width = cairo_image_surface_get_width(image.get());
    const int height = cairo_image_surface_get_height(image.get());
    cairo_translate(context, bounds().x, bounds().y);
    cairo_scale(context, bounds().width / width, bounds().height / height);
    cairo_set_source_surface(context, image.get(), 0, 0);
    // Without padding, the stretched edges would blend with the clear space around the image.
    cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_PAD);
    cairo_rectangle(context, 0, 0, width, height);
    cairo_fill(context);
  }

 private:
  std::filesystem::path file_;
};

}  // namespace

std::optional<unsigned> hex_colour(std::string_view text) {
  unsigned hex = 0;
  if (!text.starts_with('#') ||
      std::from_chars(text.data() + 1, text.data() + text.size(), hex, 16).ptr !=
          text.data() + text.size()) {
    return std::nullopt;
  }
  // The length decides last, which also turns away a bare "#" and numbers too long to fit.
  if (text.size() == 7) return hex;
  // Spreads the digits out and doubles each: "#f80" becomes 0x0f0800, times 0x11 is 0xff8800.
  if (text.size() == 4) return ((hex & 0xf00) << 8 | (hex & 0xf0) << 4 | (hex & 0xf)) * 0x11;
  return std::nullopt;
}

PicturePtr solid_picture(const Rect& area, Colour colour) {
  return std::make_shared<SolidPicture>(area, colour);
}

PicturePtr png_picture(const std::filesystem::path& file, const Rect& area) {
  return std::filesystem::exists(file) ? std::make_shared<PngPicture>(file, area) : nullptr;
}

}  // namespace latchkey
