#pragma once

#include "kit/controls.h"
#include "shell/context.h"

namespace latchkey::shell {

/// Has a press on the control run `action`.
Clip& on_press(Clip& control, Action action);

/// A coin on a plate 104 wide, with the text "totalcoins", which follows the balance.
void add_balance(Clip& parent, Context& context, Point at);

/// The balance as a clip of its own, "totmc".
void add_coin_counter(Clip& parent, Context& context, Point at);

/// Dims the stage behind `dialog`, which is to stand at `origin`, and gives it a titled panel.
/// `area` is on the stage.
void add_dialog_frame(Clip& dialog, const kit::Kit& kit, const Rect& area, std::string title,
                      Point origin = {});

/// A clip that has a name in the tree, but is never seen.
Clip& add_unseen(Clip& parent, std::string name, std::string symbol = {});

}  // namespace latchkey::shell
