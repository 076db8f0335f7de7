/*
 * Runs the spin on two clips at once: the wheel's timeline pays at its last step, while the disc
 * inside it turns by a tween that ends with the message. The wheel's frame is the only state: 1 is
 * ready, 2 to 10 are turning, and 11 is paid.
 */
#include "shell/spin_panel.h"

#include <fmt/format.h>

namespace latchkey::shell {
namespace {

constexpr int kAtRest = 1, kPaid = 11;
constexpr Point kHub{400, 254};

}  // namespace

SpinPanel::SpinPanel(Stage& stage, Context& context)
    : Dialog(stage, context.kit, "spinPanel", {210, 74, 380, 380}, "Daily spin"),
      wheel_(kit::make_pressable(add("spinbt", "Symbol32copy_114").move_to(kHub), 260, 260)),
      disc_(kit::add_picture(wheel_, context.kit.picture("<prize-disc/>"))),
      caption_(kit::add_text(*this, {}, "Tap the wheel to spin it", {400, 416},
                             kit::heading_style(22))) {
  kit::add_picture(wheel_, context.kit.picture("<prize-rim/>"));
  wheel_.on_frame(kPaid, [this, &context] {
    // Holds the wheel on the paid frame, which spin and close both test.
    wheel_.stop();
    context.progress.reward_spin();
  });
  on_press(wheel_, [this] { spin(); });
}

void SpinPanel::spin() {
  // Nothing here brings the wheel back to frame 1, so further presses do nothing, during the turn
  // or after it.
  if (wheel_.frame() != kAtRest) return;
  wheel_.play_from(kAtRest + 1);
  wheel_.hand_cursor = false;
  caption_.set_text({});
  // The disc coasts on after the wheel's last frame, for the look of it.
  disc_.tween({.rotation = 2 * 360 + 135, .seconds = 1.6, .done = [this] {
                 caption_.set_text(fmt::format("You win {} coins!", kReward));
               }});
}

void SpinPanel::close() {
  // A request to close during frames 2 to 10 is ignored, as the reward is only paid on reaching
  // frame 11.
  if (wheel_.frame() == kAtRest || wheel_.frame() == kPaid) Dialog::close();
}

}  // namespace latchkey::shell
