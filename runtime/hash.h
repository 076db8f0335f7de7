#pragma once

#include <cstddef>
#include <functional>

#include "runtime/picture.h"

namespace latchkey {

/// One hash of several values, for the keys of pictures.
template <class... Values>
std::size_t hash_of(const Values&... values) {
  std::size_t hash = 0;
  ((hash = (hash ^ hash >> 29 ^ std::hash<Values>{}(values)) * 0x9e3779b97f4a7c15 + 1), ...);
  return hash;
}

inline std::size_t hash_of(const Rect& r) { return hash_of(r.x, r.y, r.width, r.height); }
inline std::size_t hash_of(const Colour& c) { return hash_of(c.red, c.green, c.blue, c.alpha); }

}  // namespace latchkey
