/*
 * Turns pictures into pixels at a given scale and keeps the results for reuse. A request finds a
 * known raster or reserves memory, records the entry and queues the painting, cut into tiles; the
 * pixels mean nothing until finish has run the queues. Memory comes from one arena, and when that
 * is full, rasters that nobody else holds make way, the longest unused first.
 */
#include "runtime/raster.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "runtime/glow.h"
#include "runtime/hash.h"

namespace latchkey {
namespace {

std::size_t key_of(const Picture& picture, Point scale, const std::optional<Glow>& glow) {
  // Scales are rounded to 1/4096, so 1 and 1.0001 share a raster.
  const std::size_t key =
      hash_of(picture.key(), std::lround(scale.x * 4096), std::lround(scale.y * 4096));
  return glow ? hash_of(key, hash_of(glow->colour), glow->blur, glow->strength, glow->inner) : key;
}

/// Cuts a picture into work for the threads. A shape costs its time in every tile that it reaches,
/// so the tiles are few; but each thread keeps the scratch that cairo took for its widest tile, so
/// a wide picture is cut into as many as four columns.
std::vector<Rect> tiles_of(int width, int height) {
  // A picture of 700 by 250 gets two columns and two rows, the lower row first; a small one stays
  // whole.
  const int columns = std::clamp(width / 300, 1, 4), rows = std::clamp(height / 100, 1, 8);
  std::vector<Rect> tiles;
  for (int row = rows - 1; row >= 0; --row) {
    const int top = height * row / rows, bottom = height * (row + 1) / rows;
    const Rect band{0, double(top), double(width), double(bottom - top)};
    for (int column = 0; column < columns; ++column)
      tiles.push_back(strip_of(band, column, columns));
  }
  return tiles;
}

bool opaque(const Raster& raster, const Rect& tile) {
  const auto* const pixels = reinterpret_cast<const std::uint32_t*>(raster.memory->data());
  const auto width = std::size_t(raster.pixels.width);
  for (auto row = std::size_t(tile.y); row < std::size_t(tile.bottom()); ++row) {
    const auto* const line = pixels + row * width;
    // Alpha is the top byte, so this holds just when it is 255.
    const auto is_opaque = [](std::uint32_t pixel) { return pixel >= 0xff000000; };
    if (!std::all_of(line + std::size_t(tile.x), line + std::size_t(tile.right()), is_opaque))
      return false;
  }
  return true;
}

void paint_tile(const Picture& picture, const Raster& raster, const Rect& tile) {
  const Matrix to_surface = Matrix::translation({-raster.pixels.x, -raster.pixels.y}) *
                            Matrix::scaling(raster.scale.x, raster.scale.y);
  const Context context = context_on_part(raster.surface().get(), tile);
  // Arena memory arrives with old contents, so each tile is cleared before it is painted.
  cairo_set_operator(context.get(), CAIRO_OPERATOR_CLEAR);
  cairo_paint(context.get());
  cairo_set_operator(context.get(), CAIRO_OPERATOR_OVER);
  add_rectangle(context.get(), whole_pixels(to_surface(picture.bounds())));
  cairo_clip(context.get());
  transform(context.get(), to_surface);
  // The tile, with a pixel to spare on each side, is mapped back into the picture's own units.
  picture.paint(context.get(), to_surface.inverse()(tile.grown(1)));
  // Tiles only ever turn the flag on, so their order does not matter, and once it is on the scan
  // is skipped.
  if (!raster.see_through.load(std::memory_order_relaxed) && !opaque(raster, tile)) {
    raster.see_through.store(true, std::memory_order_relaxed);
  }
}

}  // namespace

Surface Raster::surface() const {
  const int width = int(pixels.width), height = int(pixels.height);
  return Surface(cairo_image_surface_create_for_data(memory->data(), CAIRO_FORMAT_ARGB32, width,
                                                     height, width * 4));
}

Rect whole_pixels(const Rect& rect) {
  constexpr double kRoundingError = 1e-6;
  // Shrinking first keeps rounding errors from adding a pixel: a right edge at 200.0000001 still
  // ends at 200.
  const Rect firm = rect.grown(-kRoundingError);
  const double left = std::floor(firm.x), top = std::floor(firm.y);
  return {left, top, std::ceil(firm.right()) - left, std::ceil(firm.bottom()) - top};
}

Rect strip_of(const Rect& pixels, int index, int count) {
  // Neighbours compute their shared edge alike, so strips leave no gap: 100 pixels in three give
  // 33, 33 and 34.
  const auto edge = [&](int i) { return std::floor(pixels.width * i / count); };
  return {pixels.x + edge(index), pixels.y, edge(index + 1) - edge(index), pixels.height};
}

Rect band_of(const Rect& pixels, int index, int count) {
  const auto edge = [&](int i) { return std::floor(pixels.height * i / count); };
  return {pixels.x, pixels.y + edge(index), pixels.width, edge(index + 1) - edge(index)};
}

Context context_on_part(cairo_surface_t* surface, const Rect& part) {
  const int stride = cairo_image_surface_get_stride(surface);
  // The view borrows the surface's pixels, which must outlive the context; cairo keeps the view
  // itself alive for the context. Four bytes to a pixel are assumed.
  const Surface view(cairo_image_surface_create_for_data(
      cairo_image_surface_get_data(surface) + int(part.y) * stride + int(part.x) * 4,
      cairo_image_surface_get_format(surface), int(part.width), int(part.height), stride));
  Context context(cairo_create(view.get()));
  // Callers go on drawing in the coordinates of the whole surface, and what falls outside the part
  // is lost.
  cairo_translate(context.get(), -part.x, -part.y);
  return context;
}

RasterPtr RasterCache::find(const Picture& picture, Point scale, const std::optional<Glow>& glow) {
  const auto found = entries_.find(key_of(picture, scale, glow));
  if (found == entries_.end()) return nullptr;
  found->second.last_used = ++uses_;
  return found->second.raster;
}

RasterPtr RasterCache::request(const PicturePtr& picture, Point scale,
                               const std::optional<Glow>& glow) {
  if (RasterPtr known = find(*picture, scale, glow)) return known;

  const Rect pixels = whole_pixels(
      Matrix::scaling(scale.x, scale.y)(picture->bounds().grown(glow ? glow->blur : 0)));
  const int width = int(pixels.width), height = int(pixels.height);
  const RasterPtr raster =
      std::make_shared<Raster>(make_room(std::size_t(width) * height * 4), pixels, scale);
  // Recorded before it is painted, so a repeated request shares this raster. The queued jobs hold
  // it as well, which keeps make_room from dropping it while they wait.
  entries_[key_of(*picture, scale, glow)] = {raster, ++uses_};

  for (const Rect& tile : tiles_of(width, height)) {
    painting_.push_back([=] { paint_tile(*picture, *raster, tile); });
  }
  // A glow reaches out beyond the picture, into pixels that it leaves partly clear.
  raster->see_through = bool(glow);
  if (glow) finishing_.push_back([=] { add_glow(raster->surface().get(), *glow, scale.x); });
  return raster;
}

void RasterCache::finish() {
  Workers::shared().run(std::exchange(painting_, {}));
  // A glow reads across the whole raster, so it has to follow the tiles.
  for (const auto& job : std::exchange(finishing_, {})) job();
}

void RasterCache::reset(std::size_t bytes) {
  // Rasters still held elsewhere keep their pixels, since each piece keeps its old arena alive.
  entries_.clear();
  arena_ = std::make_shared<PixelArena>(bytes);
}

PixelArena::Pixels RasterCache::make_room(std::size_t bytes) {
  if (PixelArena::Pixels memory = arena_->take(bytes)) return memory;
  std::vector<std::pair<long, std::size_t>> idle;
  for (const auto& [key, entry] : entries_) {
    // A count of one means that only the cache holds it.
    if (entry.raster.use_count() == 1) idle.emplace_back(entry.last_used, key);
  }
  std::ranges::sort(idle);
  for (const auto& [last_used, key] : idle) {
    entries_.erase(key);
    if (PixelArena::Pixels memory = arena_->take(bytes)) return memory;
  }
  // Packing moves pixels that are in use. Rasters follow, as they look up their address through
  // the piece, but a surface made earlier would point at the old place.
  arena_->pack();
  if (PixelArena::Pixels memory = arena_->take(bytes)) return memory;
  // What is on show needs more than the arena holds.
  constexpr std::size_t kRounding = 256;
  // The spare bytes are needed because take rounds up, even from an exact multiple of 64: 128
  // becomes 192.
  return std::make_shared<PixelArena>(bytes + kRounding)->take(bytes);
}

}  // namespace latchkey
