/*
 * Turns the clip tree into a flat list of sprites from back to front, finds a raster for each, and
 * repaints only the boxes where this list differs from the last. `draw` runs the steps in order:
 * `collect`, `rasterise`, comparison, `RasterCache::finish`, then `composite` on the worker
 * threads. The sprites of the last draw are kept, both for the comparison and because their
 * rasters can stand in while a picture changes size.
 */
#include "runtime/screen.h"

#include <utility>

namespace latchkey {
namespace {

/// The cache holds this many screenfuls of pixels: a view and the one before it, each of which may
/// take more than a screenful in its layers, and the controls.
constexpr int kCachedScreens = 7;

bool near(double a, double b) { return std::abs(a - b) < 1e-3; }

/// Adds a box to a list of boxes that do not overlap.
void add_damage(std::vector<Rect>& damage, Rect box) {
  if (box.empty()) return;
  const auto touches = [&box](const Rect& other) { return other.overlaps(box); };
  // The search starts afresh after each merger, since the grown box may now reach boxes that it
  // missed before. The boxes must stay apart because each is composited by its own jobs, and two
  // threads must not write the same pixel.
  for (auto other = std::ranges::find_if(damage, touches); other != damage.end();
       other = std::ranges::find_if(damage, touches)) {
    box = box.united(*other);
    damage.erase(other);
  }
  damage.push_back(box);
}

void blit(cairo_t* context, cairo_surface_t* pixels, const Matrix& placement, double alpha) {
  const KeepMatrix kept(context);
  transform(context, placement);
  cairo_set_source_surface(context, pixels, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_BILINEAR);
  cairo_paint_with_alpha(context, alpha);
}

/// Copies pixels that hide all that is under them.
void copy(cairo_t* context, cairo_surface_t* pixels, const Matrix& placement) {
  // Only the offset of the placement is used, which is enough because `hides` accepts nothing but
  // upright, unscaled sprites. The operator is set back for the blits that follow on the same
  // context.
  cairo_set_operator(context, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(context, pixels, placement.dx, placement.dy);
  cairo_paint(context);
  cairo_set_operator(context, CAIRO_OPERATOR_OVER);
}

}  // namespace

bool Screen::Sprite::looks_like(const Sprite& other) const {
  return raster == other.raster && placement() == other.placement() && alpha == other.alpha &&
         mask == other.mask && streak == other.streak;
}

Matrix Screen::Sprite::placement() const {
  // The raster is already enlarged by its scale, so that is divided out: a matrix that doubles, on
  // a raster of scale 2, gives a factor of 1. The offset is then rounded, say from 10.4 to 10, so
  // a shift too small to change the rounded offset counts as no change in `looks_like`.
  const Matrix exact = matrix * Matrix::scaling(1 / raster->scale.x, 1 / raster->scale.y) *
                       Matrix::translation({raster->pixels.x, raster->pixels.y});
  // Pixel on pixel is both the sharpest and the fastest.
  const bool unscaled =
      near(exact.xx, 1) && near(exact.yy, 1) && near(exact.xy, 0) && near(exact.yx, 0);
  return unscaled ? Matrix::translation({std::round(exact.dx), std::round(exact.dy)}) : exact;
}

bool Screen::Sprite::hides(const Rect& part) const {
  const Matrix at = placement();
  // Exact comparison works here because `placement` returns a pure translation whenever the
  // factors are near 1.
  const bool upright = at.xx == 1 && at.yy == 1 && at.xy == 0 && at.yx == 0;
  const Rect pixels{at.dx, at.dy, raster->pixels.width, raster->pixels.height};
  // `see_through` is known only once the raster has been painted, so this may be asked only after
  // the cache has finished.
  return upright && alpha >= 1 && streak == Point{} && !raster->see_through &&
         pixels.intersected(mask).contains(part);
}

Rect Screen::Sprite::covers() const {
  // One pixel more on each side, because bilinear filtering spreads the edges when the raster is
  // stretched or turned. Damage and clipping both rely on this box, so one that was too small
  // would leave remnants behind.
  const Rect box = placement()(Rect{0, 0, raster->pixels.width, raster->pixels.height}.grown(1));
  return whole_pixels(box.united(box.moved(streak))).intersected(mask);
}

void Screen::resize(int width, int height) {
  surface_ = make_surface(width, height, CAIRO_FORMAT_RGB24);
  area_ = {0, 0, double(width), double(height)};
  to_pixels_ = Matrix::scaling(width / kStageArea.width, height / kStageArea.height);
  sprites_.clear();
  // Four bytes to a pixel: 800 by 600 gives 1,920,000 bytes a screenful and 13,440,000 in all. The
  // cast comes first so that the product is not worked out as an `int`.
  cache_.reset(std::size_t(width) * height * 4 * kCachedScreens);
  blank_ = true;
}

// The sprite comes by value and carries what the ancestors hand down, so siblings do not affect
// each other. Opacity multiplies (0.5 inside 0.5 gives 0.25), streaks add up, masks intersect, and
// the innermost glow replaces those further out. A clip is listed before its children, which puts
// them above it.
void Screen::collect(const Clip& clip, Sprite sprite, std::vector<Sprite>& sprites) const {
  if (!clip.visible || clip.alpha <= 0) return;
  sprite.matrix = sprite.matrix * clip.to_parent();
  sprite.alpha *= std::min(clip.alpha, 1.0);
  sprite.streak = sprite.streak + to_pixels_(clip.streak);
  if (clip.glow) sprite.glow = clip.glow;
  if (clip.mask) {
    sprite.mask = sprite.mask.intersected(whole_pixels(to_pixels_(clip.mask->bounds())));
  }
  if (clip.picture) {
    // What is less than a pixel across cannot be seen, and cairo cannot invert its matrix.
    const Matrix& m = sprite.matrix;
    const Rect box = m(clip.picture->bounds());
    const bool flat = std::abs(m.xx * m.yy - m.xy * m.yx) < 1e-3;
    if (!flat && box.overlaps(sprite.mask)) {
      sprites.push_back(sprite);
      sprites.back().clip_id = clip.id();
      sprites.back().picture = clip.picture;
    }
  }
  for (const auto& child : clip.children()) collect(*child, sprite, sprites);
}

// Tries the cache, then the last draw's raster stretched, and at last asks for a new one. If a
// clip last changed size at 500 ms, a draw at 560 still stretches and one at 600 requests the
// proper size. A raster of scale 2 serves up to scale 3, beyond which it is replaced even in
// mid-change.
void Screen::rasterise(Sprite& sprite, const Sprite* before, double now, Finish finish) {
  constexpr double kRestMilliseconds = 100, kMostStretch = 1.5;
  const auto size_of = [this](const Sprite& s) {
    return (to_pixels_.inverse() * s.matrix).magnification();
  };
  const Point scale = Point{to_pixels_.xx, to_pixels_.yy} * size_of(sprite);
  sprite.raster = cache_.find(*sprite.picture, scale, sprite.glow);
  if (sprite.raster) return;
  if (finish == Finish::quick && before && before->picture->key() == sprite.picture->key() &&
      before->glow == sprite.glow && scale.x <= before->raster->scale.x * kMostStretch) {
    sprite.resized_at = size_of(*before) == size_of(sprite) ? before->resized_at : now;
    if (now - sprite.resized_at < kRestMilliseconds) sprite.raster = before->raster;
  }
  if (!sprite.raster) sprite.raster = cache_.request(sprite.picture, scale, sprite.glow);
}

Rect Screen::draw(const Stage& stage, Finish finish) {
  std::vector<Sprite> sprites;
  collect(stage.root(), {.matrix = to_pixels_, .mask = area_}, sprites);

  std::vector<Rect> damage;
  if (std::exchange(blank_, false)) damage.push_back(area_);
  // What is gone lets go of its pixels first, so that what is new can have their room.
  std::erase_if(sprites_, [&](const Sprite& old) {
    const bool gone = !std::ranges::count(sprites, old.clip_id, &Sprite::clip_id);
    if (gone) add_damage(damage, old.covers());
    return gone;
  });
  // Marks how far up the old list the unchanged sprites have come. If A, B, C becomes B, A, C,
  // then B matches and moves the mark to itself, A now lies below the mark and is repainted, and C
  // matches again. The pointers hold because the old list is left alone until the loop ends.
  const Sprite* highest = sprites_.data();
  for (Sprite& sprite : sprites) {
    const auto found = std::ranges::find(sprites_, sprite.clip_id, &Sprite::clip_id);
    const Sprite* const before = found == sprites_.end() ? nullptr : &*found;
    rasterise(sprite, before, stage.now(), finish);
    // A sprite that now lies over one that was above it has changed, though it looks the same.
    if (before && before >= highest && sprite.looks_like(*before)) {
      highest = before;
      continue;
    }
    add_damage(damage, sprite.covers());
    if (before) add_damage(damage, before->covers());
  }
  sprites_ = std::move(sprites);
  if (damage.empty()) return {};

  // Requested rasters have no pixels until this returns, so it must come before any compositing.
  cache_.finish();
  Rect changed;
  std::vector<Workers::Job> jobs;
  for (const Rect& box : damage) {
    constexpr double kPixelsWorthAThread = 30'000;
    // A box of 400 by 300 is 120,000 pixels and makes four bands, or fewer if there are fewer
    // workers; a small box still makes one.
    const int strips =
        std::clamp(int(box.width * box.height / kPixelsWorthAThread), 1, Workers::shared().width());
    for (int i = 0; i < strips; ++i) {
      jobs.push_back([this, part = band_of(box, i, strips)] { composite(part); });
    }
    changed = changed.united(box);
  }
  Workers::shared().run(std::move(jobs));
  // The bands were drawn through contexts of their own, so cairo has to be told that this
  // surface's pixels changed.
  cairo_surface_mark_dirty(surface_.get());
  return changed;
}

void Screen::composite(const Rect& part) const {
  const Context owner = context_on_part(surface_.get(), part);
  cairo_t* const context = owner.get();
  // Only what lies over the highest picture that hides the whole part can be seen.
  const auto hiding = std::ranges::find_if(sprites_.rbegin(), sprites_.rend(),
                                           [&part](const Sprite& s) { return s.hides(part); });
  if (hiding == sprites_.rend()) {
    cairo_paint(context);
  } else {
    copy(context, hiding->raster->surface().get(), hiding->placement());
  }
  // The base of a reverse iterator is the element after it, so this starts just above the hiding
  // sprite, or at the very first if none hides the part.
  for (const Sprite& sprite : std::ranges::subrange(hiding.base(), sprites_.end())) {
    const Rect covered = sprite.covers().intersected(part);
    if (covered.empty()) continue;
    cairo_reset_clip(context);
    add_rectangle(context, covered);
    cairo_clip(context);
    const Surface pixels = sprite.raster->surface();
    if (sprite.streak != Point{}) {
      // The farthest copy comes first and is the faintest: the factors on the sprite's opacity are
      // 0.06, 0.135, 0.21 and 0.285.
      for (const double share : {1.0, 0.75, 0.5, 0.25}) {
        blit(context, pixels.get(), Matrix::translation(sprite.streak * share) * sprite.placement(),
             sprite.alpha * 0.3 * (1.2 - share));
      }
    }
    blit(context, pixels.get(), sprite.placement(), sprite.alpha);
  }
}

bool Screen::write_png(const std::filesystem::path& file) const {
  return cairo_surface_write_to_png(surface_.get(), file.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace latchkey
