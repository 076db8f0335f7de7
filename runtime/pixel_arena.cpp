#include "runtime/pixel_arena.h"

#include <optional>

namespace latchkey {

PixelArena::Pixels PixelArena::take(std::size_t bytes) {
  constexpr std::size_t kAlignment = 64, kLarge = 1 << 20;
  bytes = (bytes / kAlignment + 1) * kAlignment;

  // Large pieces are packed from the front and small ones from the back, so that a small one that
  // lasts long does not split the room that the large ones need.
  std::optional<std::size_t> start;
  std::size_t gap_start = 0;
  const auto try_gap_up_to = [&](std::size_t gap_end) {
    if (gap_end - gap_start < bytes) return;
    start = bytes < kLarge ? gap_end - bytes : start.value_or(gap_start);
  };
  for (const auto& [from, to] : taken_) {
    try_gap_up_to(from);
    gap_start = to;
  }
  try_gap_up_to(size_ / kAlignment * kAlignment);
  if (!start) return nullptr;

  taken_[*start] = *start + bytes;
  return {memory_.get() + *start,
          [arena = shared_from_this(), at = *start](unsigned char*) { arena->taken_.erase(at); }};
}

}  // namespace latchkey
