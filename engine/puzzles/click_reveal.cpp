#include "engine/puzzles/families.h"

namespace latchkey::engine {
namespace {

/// Opens for one click on the part that is named after its done flag. Once it is open, a click on
/// that part, if it still shows whole, plays the opening again.
class ClickReveal : public RewardClip {
 public:
  using RewardClip::RewardClip;

 private:
  void reach_end() override {
    RewardClip::reach_end();
    const Clip& part = control(puzzle_.done);
    const Rect shown = part.bounds();
    const bool whole = part.visible && part.alpha > 0 && shown.width >= kTouchSize &&
                       shown.height >= kTouchSize &&
                       game_.level().scenery().framing().visible.contains(shown);
    if (!whole) return;
    // The part may lie over what it revealed: a press on that takes it.
    if (Clip* reward = offered_reward()) reward->parent()->adopt(*reward);
    wire();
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
