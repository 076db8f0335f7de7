#pragma once

#include <cstddef>
#include <map>
#include <memory>

namespace latchkey {

/// One block of memory that rasters take their pixels from. Taking them from the heap instead would
/// let it grow by fragments, and have the system map fresh pages for every view.
class PixelArena : public std::enable_shared_from_this<PixelArena> {
 public:
  using Pixels = std::shared_ptr<unsigned char[]>;

  explicit PixelArena(std::size_t bytes)
      : memory_(std::make_unique_for_overwrite<unsigned char[]>(bytes)), size_(bytes) {}

  /// Uncleared memory that returns to the arena when it is let go; null if there is no such gap.
  Pixels take(std::size_t bytes);

 private:
  std::unique_ptr<unsigned char[]> memory_;
  std::size_t size_;
  std::map<std::size_t, std::size_t> taken_;  ///< From where each piece starts to where it ends.
};

}  // namespace latchkey
