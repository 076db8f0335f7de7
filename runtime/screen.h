#pragma once

#include <filesystem>
#include <vector>

#include "runtime/raster.h"
#include "runtime/stage.h"

namespace latchkey {

/// The stage as pixels: the one drawing path of window, probe and tests. Each `draw` lists the
/// pictures on show, compares the list with the last one, and composites only where they differ.
class Screen {
 public:
  enum class Finish {
    quick,  ///< A picture that is changing size is stretched until it has come to rest.
    exact,
  };

  Screen(int width, int height) { resize(width, height); }

  /// The design area is stretched over the whole screen.
  void resize(int width, int height);
  /// Returns the box of pixels that changed, which is empty if none did.
  Rect draw(const Stage& stage, Finish finish = Finish::quick);

  /// In `CAIRO_FORMAT_RGB24`.
  cairo_surface_t* surface() const { return surface_.get(); }
  /// Returns whether the file was written.
  bool write_png(const std::filesystem::path& file) const;

 private:
  /// One clip's picture, and how it is to appear, in pixels.
  struct Sprite {
    int clip_id = 0;
    PicturePtr picture;
    Matrix matrix;
    double alpha = 1;
    Rect mask;
    std::optional<Glow> glow;
    Point streak;
    RasterPtr raster;
    double resized_at = 0;

    bool looks_like(const Sprite& other) const;
    /// From the raster's surface to the screen.
    Matrix placement() const;
    Rect covers() const;
    /// Whether nothing under it can be seen anywhere in the part.
    bool hides(const Rect& part) const;
  };

  void collect(const Clip& clip, Sprite inherited, std::vector<Sprite>& sprites) const;
  void rasterise(Sprite& sprite, const Sprite* before, double now, Finish finish);
  void composite(const Rect& part) const;

  Surface surface_;
  Rect area_;
  Matrix to_pixels_;
  bool blank_ = true;
  std::vector<Sprite> sprites_;
  RasterCache cache_;
};

}  // namespace latchkey
