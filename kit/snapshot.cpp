/*
 * Draws the clips under a private stage's root onto a screen and turns the pixels into the bytes
 * of a picture file. `encode` draws, then empties the root for the next picture, then hands the
 * surface to `encode_image`; `write_file` puts such bytes on disk.
 */
#include "kit/snapshot.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <fstream>

namespace latchkey::kit {

std::string encode_image(cairo_surface_t* surface, const std::string& type) {
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const auto* const pixels = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface));
  std::vector<guchar> rgb;
  for (int i = 0; i < width * height; ++i) {
    // Keeps the low three bytes, high to low: 0xFF336699 gives 33, 66, 99. The pixbuf below does
    // not copy `rgb`, which must therefore outlive `image`.
    for (const int shift : {16, 8, 0}) rgb.push_back(guchar(pixels[i] >> shift));
  }
  const std::unique_ptr<GdkPixbuf, FreeWith<g_object_unref>> image(gdk_pixbuf_new_from_data(
      rgb.data(), GDK_COLORSPACE_RGB, false, 8, width, height, 3 * width, nullptr, nullptr));
  gchar* bytes = nullptr;
  gsize size = 0;
  if (!gdk_pixbuf_save_to_buffer(image.get(), &bytes, &size, type.c_str(), nullptr, nullptr)) {
    throw std::runtime_error("cannot make a picture of type " + type);
  }
  const std::unique_ptr<gchar, FreeWith<g_free>> owner(bytes);
  return {bytes, size};
}

void write_file(const std::filesystem::path& file, const std::string& bytes) {
  // The flush writes the buffer out before the test; an error in the destructor would go unseen.
  if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush)) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

Snapshot::Snapshot(int width, const Rect& shown)
    : root_(stage_.root().add()), screen_(width, int(width * shown.height / shown.width)) {
  root_.pose = Matrix::scaling(kStageArea.width / shown.width, kStageArea.height / shown.height) *
               Matrix::translation({-shown.x, -shown.y});
}

std::string Snapshot::encode(const std::string& type) {
  screen_.draw(stage_, Screen::Finish::exact);
  root_.remove_children();
  stage_.advance(1000.0 / Stage::kFramesPerSecond);
  return encode_image(screen_.surface(), type);
}

}  // namespace latchkey::kit
