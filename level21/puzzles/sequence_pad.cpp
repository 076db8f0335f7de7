/*
 * Compares each press with the next number in the answer and solves the puzzle when the whole run
 * is right. Progress lives only in the clip, so it is lost when the clip is made anew.
 */
#include <fmt/format.h>

#include "level21/puzzles/families.h"

namespace latchkey::level21 {
namespace {

/// Pads to press in one order. A wrong press starts over, and is not the first of the next try.
class SequencePad : public PuzzleClip {
 public:
  using PuzzleClip::PuzzleClip;

 private:
  void wire() override {
    if (!guard_holds()) return;
    for (int number = 1; number <= std::ssize(puzzle_.answer.faces); ++number) {
      Clip& pad = control(fmt::format("S{}", number));
      arm(pad, [this, &pad, number] {
        pad.go_to(2);
        pad.after(50, [&pad] { pad.go_to(1); });
        judge(number);
      });
    }
  }

  void judge(int pressed) {
    const std::vector<int>& presses = puzzle_.answer.targets;
    Device& device = game_.device();
    device.trace(fmt::format("{} {}", pressed, presses[right_so_far_]));
    if (pressed != presses[right_so_far_]) {
      // With the order 2, 1, pressing 2, 2, 1 fails: the second 2 clears the count, and 1 is then
      // wrong as a first press.
      right_so_far_ = 0;
      return device.trace("WRONG");
    }
    device.trace("correct");
    game_.playsound("click");
    if (++right_so_far_ < presses.size()) return;
    device.trace("SUCCESS WIN");
    // The pads are disarmed inside this call, before another press could read past the end of the
    // answer.
    solve();
  }

  std::size_t right_so_far_ = 0;
};

}  // namespace

PuzzleClip& add_sequence_pad(const Setting& setting) {
  return setting.game.add_to_frame<SequencePad>(setting);
}

}  // namespace latchkey::level21
