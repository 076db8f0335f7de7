#include "engine/facts.h"
#include "engine/puzzles/families.h"

namespace latchkey::engine {
namespace {

/// Plays when its item is dropped on it. One that takes two items takes them in turn, and waits
/// for the second on the frame "a3".
class UseTarget : public RewardClip {
 public:
  UseTarget(Stage& stage, const Setting& setting) : RewardClip(stage, setting) {
    if (!two_steps()) return;
    label_frame(kHalfwayFrame, "a3");
    label_frame(kHalfwayFrame + 1, "a4");
    on_frame(2, [] {});  // The first step leaves input on.
    on_frame(kHalfwayFrame, [this] { stop(); });
    on_frame(kHalfwayFrame + 1, [this] { game_.mouse_disable_fun(); });
  }

  bool receive(const Clip& item) override {
    const bool halfway = two_steps() && frame() == kHalfwayFrame;
    if (frame() != 1 && !halfway) return false;
    if (item.name != puzzle_.takes[halfway ? 1 : 0] || !place(item)) return false;
    play_from(frame() + 1);
    return true;
  }

 private:
  void wire() override {
    if (game_.var().is_set(placed_flag(puzzle_.takes[0]))) go_to("a3");
  }

  bool two_steps() const { return puzzle_.takes.size() == 2; }
};

}  // namespace

void add_use_target(const Setting& setting) { setting.game.add_to_frame<UseTarget>(setting); }

}  // namespace latchkey::engine
