#include "engine/puzzles/families.h"

namespace latchkey::engine {
namespace {

/// Opens for one click on the part that is named after its done flag. Once it is open, and its
/// reward taken, a click on that part plays the opening again, if the part still shows whole.
class ClickReveal : public RewardClip {
 public:
  using RewardClip::RewardClip;

 private:
  void reach_end() override {
    RewardClip::reach_end();
    // The part may lie over what it revealed: until that is taken, a press there takes it.
    if (!offered_reward() || !offered_reward()->visible) return wire_again();
    on(Event::frame, "taken", [this] {
      if (offered_reward() && offered_reward()->visible) return;
      off(Event::frame, "taken");
      wire_again();
    });
  }

  void wire_again() {
    const Clip& part = control(puzzle_.done);
    const Rect shown = part.bounds();
    const bool whole = part.visible && part.alpha > 0 && shown.width >= kTouchSize &&
                       shown.height >= kTouchSize &&
                       game_.level().scenery().framing().visible.contains(shown);
    if (whole) wire();
  }

  void wire() override {
    Clip& part = control(puzzle_.done);
    part.input = Input::as_one;
    part.hand_cursor = true;
    part.on(Event::click, "reveal", [this, &part] {
      part.off(Event::click, "reveal");
      open();
    });
  }
};

}  // namespace

void add_click_reveal(const Setting& setting) { setting.game.add_to_frame<ClickReveal>(setting); }

}  // namespace latchkey::engine
