#pragma once

#include <cairo.h>

#include <memory>

#include "runtime/geometry.h"
#include "runtime/picture.h"

namespace latchkey {

/// Lets a `unique_ptr` own an object of a C library that `Free` lets go of.
template <auto Free>
struct FreeWith {
  void operator()(auto* object) const { Free(object); }
};

using Surface = std::unique_ptr<cairo_surface_t, FreeWith<cairo_surface_destroy>>;
using Context = std::unique_ptr<cairo_t, FreeWith<cairo_destroy>>;

inline Surface make_surface(int width, int height, cairo_format_t format = CAIRO_FORMAT_ARGB32) {
  return Surface(cairo_image_surface_create(format, width, height));
}

inline cairo_matrix_t to_cairo(const Matrix& m) { return {m.xx, m.yx, m.xy, m.yy, m.dx, m.dy}; }
inline Matrix from_cairo(const cairo_matrix_t& m) { return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0}; }

inline void transform(cairo_t* context, const Matrix& m) {
  const cairo_matrix_t matrix = to_cairo(m);
  cairo_transform(context, &matrix);
}

/// Puts the context's matrix back as it was when this was made. For a path that is added under a
/// further map, it is much cheaper than saving and restoring the context's whole state.
class KeepMatrix {
 public:
  explicit KeepMatrix(cairo_t* context) : context_(context) { cairo_get_matrix(context, &kept_); }
  KeepMatrix(const KeepMatrix&) = delete;
  KeepMatrix& operator=(const KeepMatrix&) = delete;
  ~KeepMatrix() { cairo_set_matrix(context_, &kept_); }

 private:
  cairo_t* context_;
  cairo_matrix_t kept_;
};

inline void add_rectangle(cairo_t* context, const Rect& rect) {
  cairo_rectangle(context, rect.x, rect.y, rect.width, rect.height);
}

inline void set_colour(cairo_t* context, Colour colour) {
  cairo_set_source_rgba(context, colour.red, colour.green, colour.blue, colour.alpha);
}

}  // namespace latchkey
