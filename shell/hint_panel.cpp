/*
 * Keeps one frame of the deck for each card, in the order given, so that a view's label finds its
 * card by frame number. The panel is shown or put away by moving it between two positions, and
 * look_up reads the position to tell whether a card is on show.
 */
#include "shell/hint_panel.h"

#include "shell/widgets.h"

namespace latchkey::shell {
namespace {

constexpr Point kShown{389, 230}, kParked{389, -1000};
constexpr Rect kFrame{72, 74, 656, 364};
constexpr Point kCardOrigin{400, 250};

}  // namespace

HintPanel::HintPanel(Stage& stage, Context& context) : Clip(stage, "hintboxpanel") {
  set_frame_count(kLevelCount);
  go_to(context.level);
  add_dialog_frame(*this, context.kit, kFrame, "Hint", kShown);
  // Children are placed relative to kShown, so the deck sits at (11, 20), which is (400, 250) on
  // the stage when shown.
  deck_ = add("ss").move_to(kCardOrigin - kShown);
  on_press(kit::add_close_button(*this, context.kit, kFrame.moved(kShown * -1), "close_bt"),
           [this] { park(); });
  park();
}

void HintPanel::set_cards(std::vector<HintCard> cards) {
  cards_ = std::move(cards);
  int frame = 0;
  for (const HintCard& card : cards_) deck_->label_frame(++frame, card.label);
}

int HintPanel::look_up(std::string_view view) {
  const int card = deck_->frame_of(view);
  if (position() == kParked) deck_->go_to(card ? card : deck_->frame_count());
  return card;
}

void HintPanel::show(int card) {
  deck_->go_to(card);
  cards_.at(card - 1).draw(deck_->add());
  move_to(kShown);
}

void HintPanel::park() {
  deck_->remove_children();
  move_to(kParked);
}

}  // namespace latchkey::shell
