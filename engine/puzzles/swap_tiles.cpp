/*
 * Keeps the place of each tile in a list and wins when that list is in rising order. The first
 * press marks a tile, the second swaps the two places at once, and the clips catch up in timed
 * steps while `moving_` blocks presses.
 */
#include <utility>

#include "engine/puzzles/families.h"

namespace latchkey::engine {
namespace {

/// A picture cut into shuffled tiles. A press on one tile and then another exchanges the two.
class SwapTiles : public RewardClip {
 public:
  SwapTiles(Stage& stage, const Setting& setting)
      : RewardClip(stage, setting), places_(puzzle_.start) {}

 private:
  void wire() override {
    for (int number = 1; number <= int(places_.size()); ++number) {
      input_control("b", number).on(Event::press, "select", [this, number] { select(number); });
    }
  }

  void select(int number) {
    if (done() || moving_) return;
    if (number == selected_) return tile(std::exchange(selected_, 0)).glow.reset();
    tile(number).glow = Glow{.blur = 10, .strength = 2, .inner = true};
    if (selected_) return swap(std::exchange(selected_, 0), number);
    selected_ = number;
  }

  void swap(int first, int second) {
    moving_ = true;
    std::swap(places_[first - 1], places_[second - 1]);
    // The places are a permutation from 1 up, so sorted means that tile K lies on place K: 2, 1, 3
    // becomes 1, 2, 3 once tiles 1 and 2 are exchanged.
    const bool wins = std::ranges::is_sorted(places_) && guards_hold();
    if (wins) game_.expect_solved(puzzle_);
    Clip &a = tile(first), &b = tile(second);
    after(101, [&a, &b] {
      a.tween({.x = b.x, .y = b.y, .seconds = 0.3});
      b.tween({.x = a.x, .y = a.y, .seconds = 0.3});
    });
    // 101 is the pause before the tweens start, and 301 outlasts their 0.3 seconds.
    after(101 + 301, [this, &a, &b, wins] {
      a.glow = b.glow = std::nullopt;
      moving_ = false;
      if (wins) open();
    });
  }

  Clip& tile(int number) const { return numbered("b", number); }

  std::vector<int> places_;  ///< Of each tile.
  int selected_ = 0;
  bool moving_ = false;
};

}  // namespace

void add_swap_tiles(const Setting& setting) { setting.game.add_to_frame<SwapTiles>(setting); }

}  // namespace latchkey::engine
