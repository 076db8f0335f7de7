#include "engine/puzzles/families.h"

namespace latchkey::engine {
namespace {

/// Opens for one click on the part that is named after its done flag.
class ClickReveal : public RewardClip {
 public:
  using RewardClip::RewardClip;

 private:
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
