#pragma once

#include "shell/context.h"
#include "shell/hint_panel.h"
#include "shell/price_dialog.h"

namespace latchkey::shell {

/// Loads the current level, lays the shell's bar and panels over it, and watches the label of its
/// game clip: for the hint button, and for "end". Leaving the shell's frame unloads the level.
class LevelHost : public Clip {
 public:
  LevelHost(Stage& stage, Context& context);

 private:
  void load(Clip& container);
  void add_loading_screen();
  void add_bar();
  void add_panels();

  /// Null until the level has loaded, or if it has none.
  const Clip* game_clip() const;
  void watch();
  void ask_for_hint();
  void ask_for_walkthrough(const std::string& address);

  Context& context_;
  Handle<Loader> loader_;
  Handle<Clip> hint_button_, options_;
  Handle<HintPanel> hints_;
  Handle<PriceDialog> hint_offer_, walkthrough_offer_;
};

}  // namespace latchkey::shell
