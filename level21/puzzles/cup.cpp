#include "level21/puzzles/families.h"

namespace latchkey::level21 {
namespace {

/// Borrows the thermometer, shows a reading and gives it back, as often as the player likes. The
/// reading stays in sight once it has been taken.
class Cup : public PuzzleClip {
 public:
  Cup(Stage& stage, const Setting& setting) : PuzzleClip(stage, setting) {
    on_frame(1, [this] { control("reading").go_to(is_set(puzzle_.done) ? 2 : 1); });
    on_frame(puzzle_.frames - 1, [this] {
      game_.enabletrue();
      game_.inventory().visibletrue(game_.rules().item(puzzle_.takes[0]));
    });
    on_frame(puzzle_.frames, [this] {
      game_.sharedobj().set(puzzle_.done);
      go_to(1);
    });
  }

  void receive(const Item& item) override {
    game_.inventory().hide(item);
    play_from(2);
  }
};

}  // namespace

PuzzleClip& add_cup(const Setting& setting) { return setting.game.add_to_frame<Cup>(setting); }

}  // namespace latchkey::level21
