/*
 * Small building blocks shared by the shell's screens and dialogs. The balance is the one with a
 * life of its own: its text is registered with the progress and is rewritten at each change of the
 * coins until it ends.
 */
#include "shell/widgets.h"

namespace latchkey::shell {

Clip& on_press(Clip& control, Action action) {
  control.on(Event::press, "press", std::move(action));
  return control;
}

void add_balance(Clip& parent, Context& context, Point at) {
  constexpr double kRoom = 58;
  kit::add_picture(parent, context.kit.picture("<balance-plate/>"), at);
  Text& text = kit::add_text(parent, "totalcoins", {}, at + Point{14, 0}, {.size = 19});
  // The text is added empty; watch_coins calls this at once and so fills it in.
  context.progress.watch_coins(text, [&text, &progress = context.progress] {
    text.set_text(std::to_string(progress.coins()));
    // Set afresh for each balance: a number 116 wide is halved to fit the 58, and a narrow one
    // keeps its full size.
    text.scale_x = text.scale_y = std::min(1.0, kRoom / text.own_bounds().width);
  });
}

void add_coin_counter(Clip& parent, Context& context, Point at) {
  add_balance(parent.add("totmc").move_to(at), context, {});
}

void add_dialog_frame(Clip& dialog, const kit::Kit& kit, const Rect& area, std::string title,
                      Point origin) {
  kit::add_scrim(dialog, origin);
  // Turns the stage area into the dialog's own coordinates: a corner at {240, 112} with the origin
  // at {400, 254} becomes {-160, -142}.
  kit::add_panel(dialog, kit, area.moved(origin * -1), std::move(title));
}

Clip& add_unseen(Clip& parent, std::string name, std::string symbol) {
  Clip& clip = parent.add(std::move(name), std::move(symbol));
  clip.visible = false;
  return clip;
}

}  // namespace latchkey::shell
