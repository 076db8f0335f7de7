#pragma once

#include <cairo.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "runtime/geometry.h"

namespace latchkey {

struct Colour {
  double red = 0, green = 0, blue = 0, alpha = 1;

  static constexpr Colour rgb(unsigned hex, double alpha = 1) {
    return {(hex >> 16) / 255.0, (hex >> 8 & 0xff) / 255.0, (hex & 0xff) / 255.0, alpha};
  }
  bool operator==(const Colour&) const = default;
};

/// Something that can be drawn at any size. A picture never changes, so the screen rasterises it
/// once for each scale and knows it again by its key, also when it has been made anew.
class Picture {
 public:
  virtual ~Picture() = default;

  /// Nothing is drawn outside this box.
  const Rect& bounds() const { return bounds_; }
  /// Equal for pictures that look the same.
  std::size_t key() const { return key_; }
  /// Draws at least `region`. Several threads may paint different regions at once.
  virtual void paint(cairo_t* context, const Rect& region) const = 0;

 protected:
  Picture(Rect bounds, std::size_t key) : bounds_(bounds), key_(key) {}

 private:
  Rect bounds_;
  std::size_t key_;
};

using PicturePtr = std::shared_ptr<const Picture>;

/// The colour of "#rrggbb" or "#rgb" as 0xrrggbb, if that is what the text is.
std::optional<unsigned> hex_colour(std::string_view text);

PicturePtr solid_picture(const Rect& area, Colour colour);

/// A PNG file stretched over `area`, or null if there is no such file.
PicturePtr png_picture(const std::filesystem::path& file, const Rect& area);

}  // namespace latchkey
