#pragma once

#include "shell/dialog.h"

namespace latchkey::shell {

/// The two ways to earn coins: the daily spin and the rewarded video.
class EarnPanel : public Dialog {
 public:
  EarnPanel(Stage& stage, Context& context, Action open_spin_panel);

 private:
  Clip& add_card(Clip& parent, std::string card_name, Point at, std::string title);
  void add_spin_card(Action open_spin_panel);
  void add_video_card();
  void add_row_of_coins();
  void add_spin_taken_notice();
  void close() override;

  Context& context_;
};

}  // namespace latchkey::shell
