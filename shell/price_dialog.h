#pragma once

#include "shell/dialog.h"

namespace latchkey::shell {

/// Offers one thing for coins. Frame 1 of its clip "opt" sells it; frame 2, for a player who has
/// too few, leads to the earn-coins panel.
class PriceDialog : public Dialog {
 public:
  struct Goods {
    std::string title, picture, description;
    Coins price;
  };

  PriceDialog(Stage& stage, Context& context, std::string name, const Goods& goods);

  /// `buy` runs if the player agrees.
  void offer(Action buy);

 private:
  void add_choice(std::string button_name, std::string caption, std::string remark, Action chosen);

  Context& context_;
  Coins price_;
  Clip& choice_;
  Action buy_;
};

}  // namespace latchkey::shell
