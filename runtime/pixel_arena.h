#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <span>

namespace latchkey {

/// One block of memory that rasters take their pixels from. Taking them from the heap instead would
/// let it grow by fragments, and have the system map fresh pages for every view.
class PixelArena : public std::enable_shared_from_this<PixelArena> {
 public:
  using Piece = std::span<unsigned char>;
  using Pixels = std::shared_ptr<const Piece>;

  explicit PixelArena(std::size_t bytes)
      : memory_(std::make_unique_for_overwrite<unsigned char[]>(bytes)), size_(bytes) {}

  /// Uncleared memory that returns to the arena when it is let go; null if there is no such gap.
  Pixels take(std::size_t bytes);
  /// Moves the pieces, with what they hold, together, so that all the gaps become one.
  void pack();

 private:
  std::unique_ptr<unsigned char[]> memory_;
  std::size_t size_;
  std::list<Piece> taken_;  ///< In the order in which they lie.
};

}  // namespace latchkey
