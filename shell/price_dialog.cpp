/*
 * Shows one thing with its price and the player's balance, and offers either to sell it or to lead
 * to more coins. The call to offer stores the purchase and moves "opt" to the frame that suits the
 * balance; that frame's handler then builds a remark and a button, which end with the frame.
 */
#include "shell/price_dialog.h"

#include <fmt/format.h>

namespace latchkey::shell {

PriceDialog::PriceDialog(Stage& stage, Context& context, std::string name, const Goods& goods)
    : Dialog(stage, context.kit, std::move(name), {170, 96, 460, 290}, goods.title),
      context_(context),
      price_(goods.price),
      choice_(add("opt")) {
  kit::add_picture(*this, context.kit.picture(goods.picture), {274, 208});
  kit::add_text(*this, {}, goods.description, {478, 146}, kit::body_style(19, 240));
  kit::add_text(*this, {}, "You have", {274, 300}, kit::body_style(15));
  add_balance(*this, context, {274, 330});

  const auto sell = [this] {
    // The button runs whatever buy_ holds at the time of the press, so a new offer can replace the
    // action while the button stays.
    add_choice("btnok", "Buy", fmt::format("{} coins", price_), [this] { buy_(); });
  };
  choice_.on_frame(1, sell);
  choice_.on_frame(2, [this] {
    add_choice("btnearn", "Earn coins", fmt::format("You need {} coins", price_),
               context_.open_earn_panel);
  });
  // The clip already stands on frame 1 when its handlers are set, so its first contents are laid
  // out by hand.
  sell();
}

void PriceDialog::add_choice(std::string button_name, std::string caption, std::string remark,
                             Action chosen) {
  kit::add_text(choice_, {}, std::move(remark), {478, 262}, kit::heading_style(26))
      .end_with_frame();
  Clip& button = kit::add_button(choice_, context_.kit, std::move(button_name), std::move(caption),
                                 {478, 326}, kit::Emphasis::main, 200);
  on_press(button, [this, chosen] {
    close();
    chosen();
  }).end_with_frame();
}

void PriceDialog::offer(Action buy) {
  buy_ = std::move(buy);
  // Having the exact price is enough: for a price of 40, a balance of 40 gives frame 1 and 39
  // gives frame 2.
  choice_.go_to(context_.progress.coins() >= price_ ? 1 : 2);
  visible = true;
}

}  // namespace latchkey::shell
