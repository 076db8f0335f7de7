#include <utility>

#include "level21/puzzles/board.h"
#include "level21/puzzles/families.h"

namespace latchkey::level21 {
namespace {

/// A board that turns into tiles when it is full. A click on one tile and then another exchanges
/// their pictures, until each shows its own.
class SwapTiles : public Board {
 public:
  SwapTiles(Stage& stage, const Setting& setting) : Board(stage, setting, kTilesFrame) {
    on_frame(1, [this] {
      if (is_set(puzzle_.full)) return go_on();
      set_phase("board");
    });
    for (std::size_t number = 1; number <= puzzle_.start.size(); ++number) {
      tiles_.push_back(&control("M" + std::to_string(number)));
    }
  }

 private:
  static constexpr int kTilesFrame = 2;

  void go_on() override {
    set_phase("puzzle");
    go_to(kTilesFrame);
  }

  void wire() override {
    for (Clip* tile : tiles_) arm(*tile, [this, tile] { select(*tile); });
  }

  void select(Clip& tile) {
    game_.playsound("click");
    if (&tile == selected_) return std::exchange(selected_, nullptr)->glow.reset();
    tile.glow = Glow{.colour = Colour::rgb(0xff0000), .blur = 5};
    adopt(tile);  // Or its neighbours would cover the glow.
    if (selected_) return exchange(*std::exchange(selected_, nullptr), tile);
    selected_ = &tile;
  }

  void exchange(Clip& first, Clip& second) {
    constexpr double kPause = 200;
    const int first_picture = first.frame();
    first.go_to(second.frame());
    second.go_to(first_picture);
    input = Input::off;
    const bool whole = std::ranges::is_sorted(tiles_, {}, &Clip::frame);
    // The game keeps this timer, as the exchange counts even if the view is left meanwhile.
    if (whole)
      game_.after(kPause, [&saved = game_.sharedobj(), done = puzzle_.done] { saved.set(done); });
    after(kPause, [this, &first, &second, whole] {
      input = Input::on;
      first.glow = second.glow = std::nullopt;
      if (whole) open_soon();
    });
  }

  std::vector<Clip*> tiles_;
  Clip* selected_ = nullptr;
};

}  // namespace

PuzzleClip& add_swap_tiles(const Setting& setting) {
  return setting.game.add_to_frame<SwapTiles>(setting);
}

}  // namespace latchkey::level21
