#pragma once

#include <vector>

#include "shell/context.h"

namespace latchkey::shell {

/// Holds the hint cards of the hosted level as the frames of its clip "ss", and shows one of them.
/// A card is drawn only while it is shown. Cards count from 1; 0 is none.
class HintPanel : public Clip {
 public:
  HintPanel(Stage& stage, Context& context);

  void set_cards(std::vector<HintCard> cards);
  /// Returns the card for that view. The panel turns to it, unless it is showing one: a card that
  /// has been paid for never gives way to one that has not.
  int look_up(std::string_view view);
  void show(int card);

 private:
  void park();

  std::vector<HintCard> cards_;
  Handle<Clip> deck_;
};

}  // namespace latchkey::shell
