#include "engine/puzzles/families.h"

namespace latchkey::engine {
namespace {

/// Dials that each step one face forward for a press, and never round or back. It opens on the
/// press that brings the last of them onto its target.
class CodeLock : public RewardClip {
 public:
  using RewardClip::RewardClip;

 private:
  void wire() override {
    for (int number = 1; number <= dial_count(); ++number) {
      Clip& dial = input_control("b", number);
      dial.symbol = "xvz158_31";
      dial.on(Event::press, "turn", [this, &dial] { turn(dial); });
    }
  }

  void turn(Clip& dial) {
    if (done()) return;
    dial.next_frame();
    if (guards_hold() && all_on_target()) open();
  }

  bool all_on_target() const {
    for (int number = 1; number <= dial_count(); ++number) {
      if (numbered("b", number).frame() != puzzle_.answer.targets[number - 1]) return false;
    }
    return true;
  }

  int dial_count() const { return int(puzzle_.answer.targets.size()); }
};

}  // namespace

void add_code_lock(const Setting& setting) { setting.game.add_to_frame<CodeLock>(setting); }

}  // namespace latchkey::engine
