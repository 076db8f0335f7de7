#include "runtime/pixel_arena.h"

#include <gtest/gtest.h>

namespace latchkey {
namespace {

TEST(PixelArena, SmallPiecesThatLastDoNotSplitTheRoomOfLargeOnes) {
  constexpr std::size_t kMegabyte = 1 << 20;
  const auto arena = std::make_shared<PixelArena>(10 * kMegabyte);
  PixelArena::Pixels first = arena->take(4 * kMegabyte);
  const PixelArena::Pixels small = arena->take(1000), other = arena->take(1000);
  PixelArena::Pixels second = arena->take(4 * kMegabyte);
  EXPECT_GE(second.get(), first.get() + 4 * kMegabyte);
  EXPECT_GE(small.get(), other.get() + 1000);
  EXPECT_FALSE(arena->take(4 * kMegabyte));
  first = second = nullptr;
  EXPECT_TRUE(arena->take(9 * kMegabyte));
}

}  // namespace
}  // namespace latchkey
