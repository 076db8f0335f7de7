/*
 * Builds the menu as a column of buttons, with the walkthrough on top if the caller passes an
 * action for it. The panel's height follows the number of rows: 72 + 62 * 3 = 258 with the
 * walkthrough, 196 without.
 */
#include "shell/option_panel.h"

namespace latchkey::shell {
namespace {

constexpr double kTop = 112, kRow = 62;

}  // namespace

OptionPanel::OptionPanel(Stage& stage, Context& context, Action open_walkthrough)
    : Dialog(stage, context.kit, "optionPanel",
             {240, kTop, 320, 72 + kRow * (open_walkthrough ? 3 : 2)}, "Menu", "closebt") {
  double row_y = kTop + 10;
  // Moves row_y down before placing the button, so the rows stand at 184, 246 and 308, and a
  // missing walkthrough leaves no gap at the top.
  const auto add_row = [&](std::string name, std::string caption, Action action) -> Clip& {
    return on_press(kit::add_button(*this, context.kit, std::move(name), std::move(caption),
                                    {400, row_y += kRow}, kit::Emphasis::plain, 230),
                    std::move(action));
  };
  if (open_walkthrough) {
    add_row({}, "Walkthrough", [this, open_walkthrough] {
      close();
      open_walkthrough();
    }).symbol = "Symbol22_195";
  }
  add_row("levelSelect", "Choose a level", [&context] {
    context.adverts.play_interstitial();
    context.timeline.go_to(kLevelSelect);
  });
  add_row("menubt", "Title page", [&context] { context.timeline.go_to(kTitlePage); });
  add_unseen(*this, "mute_mc");  // Each level has its own sound switch.
}

}  // namespace latchkey::shell
