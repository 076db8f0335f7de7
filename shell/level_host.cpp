/*
 * Runs one level from its loading to its end. The constructor starts the loader, lays out the
 * loading screen, bar and panels, and then has the game clip checked on the frame event. That
 * check keeps the hint button and panel in step with the current view and, at the label "end",
 * records the level and returns to level select. Hints and walkthroughs not yet owned go through
 * the price dialogs, whose callbacks make the purchase through Progress.
 */
#include "shell/level_host.h"

#include <fmt/format.h>

#include "shell/option_panel.h"

namespace latchkey::shell {

LevelHost::LevelHost(Stage& stage, Context& context) : Clip(stage), context_(context) {
  load(context.timeline.add("mc"));
  add_loading_screen();
  add_bar();
  add_panels();
  on(Event::frame, "checkLastFrame", [this] { watch(); });
}

void LevelHost::load(Clip& container) {
  const auto completed = [this, &container] {
    // hints_ is set by add_panels, so completion must not be reported before the constructor has
    // got that far.
    container.adopt(*loader_);
    hints_->set_cards(loader_->content()->hint_cards());
  };
  const auto failed = [this](const std::string& reason) {
    context_.device.trace("In IO ErrorEvent Handler");
    context_.device.trace(reason);
  };
  loader_ = add<Loader>(context_.library, module_name(context_.level), completed, failed);
}

void LevelHost::add_loading_screen() {
  Clip& screen = context_.timeline.add("LoaderAnim");
  // Level select has just shown the hall, so its pixels are still at hand.
  screen.picture = context_.kit.picture("<great-hall/>");
  kit::add_text(screen, {}, fmt::format("Level {}", context_.level), {400, 290},
                kit::heading_style(34));
  Clip& key =
      kit::add_picture(screen, context_.kit.picture(R"(<great-key scale=".7"/>)"), {400, 210});
  key.rotation = -20;
  key.tween({.rotation = 0, .seconds = 0.6});
}

void LevelHost::add_bar() {
  Clip& bar = context_.timeline.add("optionbt", "Symbol6_177");
  Clip& menu = bar.add("mc", "Symbol5_178");
  // The option panel does not exist yet. The handler reads options_ only when pressed, after
  // add_panels has set it.
  on_press(kit::add_round_button(menu, context_.kit, "Menu_bt", {"menu"}, {28, 26}),
           [this] { options_->visible = true; });
  add_coin_counter(menu, context_, {110, 26});
  hint_button_ = on_press(kit::add_round_button(bar, context_.kit, "hint_mc", {"hint"}, {192, 26}),
                          [this] { ask_for_hint(); });
  hint_button_->visible = false;
  add_unseen(bar, "opt");
}

void LevelHost::add_panels() {
  Clip& screen = context_.timeline;
  const auto& addresses = context_.device.settings().walkthroughs;
  // Stays empty if the level has no address or a blank one. Otherwise the action keeps its own
  // copy of the address for a later press.
  Action open_walkthrough;
  if (const auto found = addresses.find(context_.level);
      found != addresses.end() && !found->second.empty()) {
    open_walkthrough = [this, address = found->second] { ask_for_walkthrough(address); };
  }
  options_ = screen.add<OptionPanel>(context_, open_walkthrough);
  hints_ = screen.add<HintPanel>(context_);
  hint_offer_ = screen.add<PriceDialog>(
      context_, "hintbox",
      PriceDialog::Goods{
          "Hint", "<bright-idea/>",
          "See where to look for this puzzle, and its answer. The card is yours to keep.",
          kHintPrice});
  walkthrough_offer_ = screen.add<PriceDialog>(
      context_, "walkpanel",
      PriceDialog::Goods{"Walkthrough", R"(<open-guidebook scale=".9"/>)",
                         "Every step of this level, from the first room to the way out.",
                         kWalkthroughPrice});
}

const Clip* LevelHost::game_clip() const {
  return loader_->content() ? loader_->content()->child("gameMc") : nullptr;
}

void LevelHost::watch() {
  const Clip* game = game_clip();
  if (!game) return;
  // look_up returns 0 for a view without a card, which hides the button again.
  hint_button_->visible = hints_->look_up(game->label()) > 0;
  if (game->label() != "end") return;
  // Recorded before the jump, since leaving the frame unloads the level, and the game clip with
  // it.
  context_.progress.complete_level(context_.level);
  context_.timeline.go_to(kLevelSelect);
}

void LevelHost::ask_for_hint() {
  const Clip* game = game_clip();
  // A level that is still loading or at "start" counts as having no card, even if a card bears
  // that label, so the press does nothing.
  const int card = game && game->label() != "start" ? hints_->look_up(game->label()) : 0;
  if (!card) return;
  context_.progress.save();
  if (context_.progress.has_hint(context_.level, card)) return hints_->show(card);
  context_.device.trace("hint");
  // The level runs on behind the dialog, and may be showing another view by the time of the sale.
  hint_offer_->offer([this, card] {
    if (context_.progress.buy_hint(context_.level, card)) hints_->show(card);
  });
}

void LevelHost::ask_for_walkthrough(const std::string& address) {
  context_.progress.save();
  if (context_.progress.has_walkthrough(context_.level))
    return context_.device.open_address(address);
  walkthrough_offer_->offer([this, address] {
    // The address opens only if the purchase goes through. A walkthrough already owned has been
    // opened above, without an offer.
    if (context_.progress.buy_walkthrough(context_.level)) context_.device.open_address(address);
  });
}

}  // namespace latchkey::shell
