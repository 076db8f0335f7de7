#include "runtime/pixel_arena.h"

#include <algorithm>
#include <cstring>

namespace latchkey {

PixelArena::Pixels PixelArena::take(std::size_t bytes) {
  constexpr std::size_t kAlignment = 64, kLarge = 1 << 20;
  bytes = (bytes / kAlignment + 1) * kAlignment;

  // Large pieces are taken from the front and small ones from the back, so that a small one that
  // lasts long does not split the room that the large ones need.
  unsigned char *start = nullptr, *gap_start = memory_.get();
  const auto try_gap_up_to = [&](unsigned char* gap_end) {
    if (std::size_t(gap_end - gap_start) < bytes) return;
    start = bytes < kLarge ? gap_end - bytes : start ? start : gap_start;
  };
  for (const Piece& piece : taken_) {
    try_gap_up_to(piece.data());
    gap_start = piece.data() + piece.size();
  }
  try_gap_up_to(memory_.get() + size_ / kAlignment * kAlignment);
  if (!start) return nullptr;

  const auto next = std::ranges::upper_bound(taken_, start, {}, &Piece::data);
  const auto piece = taken_.emplace(next, start, bytes);
  return {&*piece,
          [arena = shared_from_this(), piece](const Piece*) { arena->taken_.erase(piece); }};
}

void PixelArena::pack() {
  unsigned char* free = memory_.get();
  for (Piece& piece : taken_) {
    std::memmove(free, piece.data(), piece.size());
    piece = {free, piece.size()};
    free += piece.size();
  }
}

}  // namespace latchkey
