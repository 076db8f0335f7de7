#pragma once

#include <atomic>
#include <memory>
#include <unordered_map>
#include <vector>

#include "runtime/cairo_handles.h"
#include "runtime/clip.h"
#include "runtime/pixel_arena.h"
#include "runtime/workers.h"

namespace latchkey {

/// A picture as pixels, at one scale.
struct Raster {
  /// A surface on the pixels, good until the cache's next `request`. Threads may share pixels, but
  /// each needs a surface of its own.
  Surface surface() const;

  PixelArena::Pixels memory;
  Rect pixels;  ///< Where the surface lies, in pixels from the picture's origin.
  Point scale;  ///< Pixels to a unit of the picture.
  /// Whether any pixel lets what is under it show, once painted. Tiles tell it on their threads.
  mutable std::atomic<bool> see_through = false;
};

using RasterPtr = std::shared_ptr<const Raster>;

/// Rasterises pictures, large ones in tiles on several threads, and keeps the most
/// recently used within a number of bytes.
class RasterCache {
 public:
  /// Forgets all rasters, and from now on keeps no more than that.
  void reset(std::size_t bytes);
  /// The raster's pixels are there after the next `finish`.
  RasterPtr request(const PicturePtr& picture, Point scale, const std::optional<Glow>& glow);
  /// The raster if the cache holds it, else null.
  RasterPtr find(const Picture& picture, Point scale, const std::optional<Glow>& glow);
  /// Draws what was requested.
  void finish();

 private:
  struct Entry {
    RasterPtr raster;
    long last_used = 0;
  };

  /// Drops the oldest rasters that nobody holds until there is room.
  PixelArena::Pixels make_room(std::size_t bytes);

  std::unordered_map<std::size_t, Entry> entries_;
  std::shared_ptr<PixelArena> arena_;
  long uses_ = 0;
  std::vector<Workers::Job> painting_, finishing_;
};

/// Strip `index` of `count` upright strips that cover a box of whole pixels.
Rect strip_of(const Rect& pixels, int index, int count);
/// Band `index` of `count` level bands that cover a box of whole pixels.
Rect band_of(const Rect& pixels, int index, int count);

/// A context on part of a surface's pixels, which a thread can use beside others on other parts.
/// Its coordinates are those of the whole surface.
Context context_on_part(cairo_surface_t* surface, const Rect& part);

/// The smallest box of whole pixels around `rect`.
Rect whole_pixels(const Rect& rect);

}  // namespace latchkey
