/*
 * Checks that an arena with a fixed amount of room keeps that room usable: where pieces are
 * placed, when a request fails, and what packing moves.
 */
#include "runtime/pixel_arena.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace latchkey {
namespace {

TEST(PixelArena, SmallPiecesThatLastDoNotSplitTheRoomOfLargeOnes) {
  constexpr std::size_t kMegabyte = 1 << 20;
  const auto arena = std::make_shared<PixelArena>(10 * kMegabyte);
  PixelArena::Pixels first = arena->take(4 * kMegabyte);
  const PixelArena::Pixels small = arena->take(1000), other = arena->take(1000);
  PixelArena::Pixels second = arena->take(4 * kMegabyte);
  EXPECT_GE(second->data(), first->data() + 4 * kMegabyte);
  // Small pieces are laid from the far end downwards, away from the large ones.
  EXPECT_GE(small->data(), other->data() + 1000);
  EXPECT_FALSE(arena->take(4 * kMegabyte));
  first = second = nullptr;
  // Fits only if the 2000 bytes still held leave 9 megabytes in one stretch.
  EXPECT_TRUE(arena->take(9 * kMegabyte));
}

TEST(PixelArena, PackingJoinsTheGapsAndKeepsWhatThePiecesHold) {
  const auto arena = std::make_shared<PixelArena>(10'000);
  PixelArena::Pixels edge = arena->take(3000);
  const PixelArena::Pixels middle = arena->take(3000);
  std::ranges::fill(*middle, 7);
  edge = nullptr;
  // 7000 bytes are free, but as gaps of 3000 and 4000.
  EXPECT_FALSE(arena->take(6000));
  arena->pack();
  const PixelArena::Pixels rest = arena->take(6000);
  ASSERT_TRUE(rest);
  // Would spoil the sevens if the two pieces shared any bytes.
  std::ranges::fill(*rest, 1);
  EXPECT_EQ(std::size_t(std::ranges::count(*middle, 7)), middle->size());
}

}  // namespace
}  // namespace latchkey
