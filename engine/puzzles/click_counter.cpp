#include "engine/puzzles/blink_button.h"
#include "engine/puzzles/families.h"

namespace latchkey::engine {
namespace {

/// Buttons that must each be clicked an exact number of times. Counts only grow, so one click too
/// many shuts it until the view is entered again.
class ClickCounter : public RewardClip {
 public:
  ClickCounter(Stage& stage, const Setting& setting)
      : RewardClip(stage, setting), counts_(puzzle_.answer.targets.size()) {}

 private:
  void wire() override {
    for (int number = 1; number <= int(counts_.size()); ++number) {
      Clip& button = make_blink_button(input_control("mc", number));
      button.on(Event::click, "count", [this, &button, number] {
        button.go_to(2);
        ++counts_[number - 1];
        if (counts_ == puzzle_.answer.targets && guards_hold()) open();
      });
    }
  }

  std::vector<int> counts_;
};

}  // namespace

void add_click_counter(const Setting& setting) { setting.game.add_to_frame<ClickCounter>(setting); }

}  // namespace latchkey::engine
