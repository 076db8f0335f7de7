/*
 * Waits for one click, saves the puzzle as done and plays the opening at once.
 */
#include "level21/puzzles/families.h"

namespace latchkey::level21 {
namespace {

/// Opens for good at one click.
class ClickReveal : public PuzzleClip {
 public:
  ClickReveal(Stage& stage, const Setting& setting) : PuzzleClip(stage, setting) {
    control(puzzle_.done).name = "mc";
  }

 private:
  void wire() override {
    arm(control("mc"), [this] {
      game_.playsound("click");
      // Saved before the animation, so leaving the view midway still finds the puzzle done on
      // return.
      game_.sharedobj().set(puzzle_.done);
      disarm();
      play_from(2);
    });
  }
};

}  // namespace

PuzzleClip& add_click_reveal(const Setting& setting) {
  return setting.game.add_to_frame<ClickReveal>(setting);
}

}  // namespace latchkey::level21
