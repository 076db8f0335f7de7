#pragma once

#include "shell/context.h"

namespace latchkey::shell {

/// The thirty tiles on a strip of five pages. A tap on a tile enters its level, buys it first if
/// need be, or else offers ways to earn the price. The clip itself is the strip's holder.
class LevelSelect : public Clip {
 public:
  LevelSelect(Stage& stage, Context& context);

  /// Adds the arrows, the page marks and the coins, in front of the strip.
  void add_controls();

 private:
  void add_tiles();
  void choose(int level);
  void turn_page(int step);
  void mark_page();

  Context& context_;
  Clip& strip_;
  Handle<Clip> previous_, next_, marks_;
  int page_;  ///< From 0; while the strip slides, the one that it is going to.
};

/// Lays out level select on the shell's timeline.
void show_level_select(Context& context);

}  // namespace latchkey::shell
