#include "engine/puzzles/blink_button.h"
#include "engine/puzzles/families.h"

namespace latchkey::engine {
namespace {

/// Pads to be pressed once each, in one order. Presses are judged in blocks, when there have been
/// as many as there are pads; a wrong block is dropped without a sign.
class SequencePad : public RewardClip {
 public:
  using RewardClip::RewardClip;

 private:
  void wire() override {
    for (int number = 1; number <= int(turns().size()); ++number) {
      Clip& pad = make_blink_button(input_control("mc", number));
      pad.on(Event::press, "note", [this, &pad, number] {
        pad.next_frame();
        note(number);
      });
    }
  }

  void note(int pad) {
    game_.device().trace("num==" + std::to_string(pad));
    if (turns()[pad - 1] != ++presses_) in_order_ = false;
    if (presses_ < int(turns().size())) return;
    in_order_&& guards_hold() ? open() : game_.device().trace("different");
    presses_ = 0;
    in_order_ = true;
  }

  /// For each pad, when in the order it comes.
  const std::vector<int>& turns() const { return puzzle_.answer.targets; }

  int presses_ = 0;
  bool in_order_ = true;
};

}  // namespace

void add_sequence_pad(const Setting& setting) { setting.game.add_to_frame<SequencePad>(setting); }

}  // namespace latchkey::engine
