#include "level21/puzzles/families.h"

namespace latchkey::level21 {
namespace {

/// Dials that each step one face forward for a click, and never round or back. It is judged after
/// each click, and never on entry.
class CodeLock : public PuzzleClip {
 public:
  CodeLock(Stage& stage, const Setting& setting) : PuzzleClip(stage, setting) {
    for (std::size_t number = 1; number <= puzzle_.answer.targets.size(); ++number) {
      dials_.push_back(&control("b" + std::to_string(number)));
      dials_.back()->name = "N" + std::to_string(number);
    }
  }

 private:
  void wire() override {
    for (Clip* dial : dials_) arm(*dial, [this, dial] { turn(*dial); });
  }

  void turn(Clip& dial) {
    game_.playsound("click");
    dial.next_frame();
    const bool right = std::ranges::equal(dials_, puzzle_.answer.targets, {}, &Clip::frame);
    if (right && guard_holds()) solve();
  }

  std::vector<Clip*> dials_;
};

}  // namespace

PuzzleClip& add_code_lock(const Setting& setting) {
  return setting.game.add_to_frame<CodeLock>(setting);
}

}  // namespace latchkey::level21
